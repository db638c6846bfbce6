#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreTripRemovalReasonCompanion;

// Why a driver removes a wrongly detected trip. One shared object per entry; `name` and `description` are
// the entry name, which is also what the server receives.
class VynCoreTripRemovalReason final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreTripRemovalReason> train();
    static std::shared_ptr<VynCoreTripRemovalReason> bus();
    static std::shared_ptr<VynCoreTripRemovalReason> twoWheeler();
    static std::shared_ptr<VynCoreTripRemovalReason> cabAutoRickshawSimilar();
    static std::shared_ptr<VynCoreTripRemovalReason> walkRun();
    static std::shared_ptr<VynCoreTripRemovalReason> metro();
    static std::shared_ptr<VynCoreTripRemovalReason> someoneElseDriving();
    static std::shared_ptr<VynCoreTripRemovalReason> appDetectedFalseTrip();
    // All eight entries, in declaration order.
    static std::vector<std::shared_ptr<VynCoreTripRemovalReason>> values();
    static std::shared_ptr<VynCoreTripRemovalReasonCompanion> companion();

    VynCoreTripRemovalReason(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& entries();
};

// The class-level singleton of VynCoreTripRemovalReason.
class VynCoreTripRemovalReasonCompanion final : public VynCoreSingleton<VynCoreTripRemovalReasonCompanion> {
public:
    explicit VynCoreTripRemovalReasonCompanion(Token) {}

    // Reads and writes one entry by its name; a name of no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreTripRemovalReason>> serializer() const;
};

}  // namespace vyn
