#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreVYNBaseEnvironment.hpp"

namespace vyn {

// The server environments. The app layer passes `testing()` on every call. Base URLs are run-time settings
// (VYN_BASE_URL_PRODUCTION, VYN_BASE_URL_TESTING).
class VynCoreVYNEnvironment final : public VynCoreEnumBase, public VynCoreVYNBaseEnvironment {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNEnvironment> production();
    static std::shared_ptr<VynCoreVYNEnvironment> testing();
    // Both entries, production first.
    static std::vector<std::shared_ptr<VynCoreVYNEnvironment>> values();

    std::string baseUrl() const;
    std::string url() const override { return baseUrl(); }

    VynCoreVYNEnvironment(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNEnvironment>>& entries();
};

}  // namespace vyn
