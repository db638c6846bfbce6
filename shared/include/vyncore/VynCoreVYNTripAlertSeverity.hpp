#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNTripAlertSeverityCompanion;

// The severity of a driving alert. One shared object per entry; `name` ("LOW", "MEDIUM", "HIGH") is what the
// alert row shows.
class VynCoreVYNTripAlertSeverity final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNTripAlertSeverity> low();
    static std::shared_ptr<VynCoreVYNTripAlertSeverity> medium();
    static std::shared_ptr<VynCoreVYNTripAlertSeverity> high();
    // Every entry, in declaration order: low, medium, high.
    static std::vector<std::shared_ptr<VynCoreVYNTripAlertSeverity>> values();
    static std::shared_ptr<VynCoreVYNTripAlertSeverityCompanion> companion();

    VynCoreVYNTripAlertSeverity(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNTripAlertSeverity>>& entries();
};

// The class-level singleton of VynCoreVYNTripAlertSeverity.
class VynCoreVYNTripAlertSeverityCompanion final
    : public VynCoreSingleton<VynCoreVYNTripAlertSeverityCompanion> {
public:
    explicit VynCoreVYNTripAlertSeverityCompanion(Token) {}

    // Reads and writes one entry by its serial name; a text that names no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertSeverity>> serializer() const;
};

}  // namespace vyn
