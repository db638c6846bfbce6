#pragma once

#include <string_view>

namespace vyn {

// The five levels of the logging facade, from the most to the least detailed.
enum class LogLevel { verbose, debug, info, warning, error };

// One-letter name of a level, as the facade's methods are named: "v", "d", "i", "w", "e".
std::string_view letter(LogLevel level);

}  // namespace vyn
