#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNTripAlertTypeCompanion;

// The kind of a driving alert. One shared object per entry; `name` is the entry name ("RAPIDACC"), never the
// serial name the server sends ("HARD_ACCELERATION").
class VynCoreVYNTripAlertType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNTripAlertType> hardbraking();
    static std::shared_ptr<VynCoreVYNTripAlertType> overspeeding();
    static std::shared_ptr<VynCoreVYNTripAlertType> rapidacc();
    static std::shared_ptr<VynCoreVYNTripAlertType> drivesafely();
    // Every entry, in declaration order: hardbraking, overspeeding, rapidacc, drivesafely.
    static std::vector<std::shared_ptr<VynCoreVYNTripAlertType>> values();
    static std::shared_ptr<VynCoreVYNTripAlertTypeCompanion> companion();

    VynCoreVYNTripAlertType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNTripAlertType>>& entries();
};

// The class-level singleton of VynCoreVYNTripAlertType.
class VynCoreVYNTripAlertTypeCompanion final : public VynCoreSingleton<VynCoreVYNTripAlertTypeCompanion> {
public:
    explicit VynCoreVYNTripAlertTypeCompanion(Token) {}

    // Reads and writes one entry by its serial name; a text that names no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertType>> serializer() const;
};

}  // namespace vyn
