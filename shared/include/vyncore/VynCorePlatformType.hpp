#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// The platforms an analytics write key exists for.
class VynCorePlatformType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCorePlatformType> ios();
    static std::shared_ptr<VynCorePlatformType> android();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCorePlatformType>> values();

    VynCorePlatformType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCorePlatformType>>& entries();
};

}  // namespace vyn
