#pragma once

#include <string_view>

#include "log/Logger.hpp"

namespace vyn {

// The shared-logic layer's log: levels d, e, i, v, w over the platform facade.
struct Log {
    static void d(std::string_view message) { Logger::d(message); }
    static void e(std::string_view message) { Logger::e(message); }
    static void i(std::string_view message) { Logger::i(message); }
    static void v(std::string_view message) { Logger::v(message); }
    static void w(std::string_view message) { Logger::w(message); }
};

}  // namespace vyn
