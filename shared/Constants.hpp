#pragma once

#include <cstdint>
#include <string_view>

namespace vyn {

// Constant groups of the layer.
struct Constants {
    struct CONFIG {
        static constexpr std::int32_t ANDROID_SDK_VERSION = 2;
        static constexpr std::int32_t IOS_SDK_VERSION = 2;
    };
    struct DB {
        // File name of the trip store.
        static constexpr std::string_view DATABASE_NAME = "vyn.db";
    };
};

}  // namespace vyn
