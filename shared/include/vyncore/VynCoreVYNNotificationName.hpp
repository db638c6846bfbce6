#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// The names the layer posts to the host.
class VynCoreVYNNotificationName final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNNotificationName> authexpired();
    static std::shared_ptr<VynCoreVYNNotificationName> apiresponse();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNNotificationName>> values();
    // The posted name: "AUTH_EXPIRED" or "KLP_API_RESPONSE".
    std::string value() const;

    VynCoreVYNNotificationName(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNNotificationName>>& entries();
};

}  // namespace vyn
