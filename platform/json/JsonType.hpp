#pragma once

#include <cstdint>

namespace vyn {

// The kind of a parsed JSON node. An unquoted word that is neither a number nor one of the three literals is
// a `string` (the reader is lenient), marked unquoted on its node.
enum class JsonType : std::uint8_t { null, boolean, number, string, array, object };

}  // namespace vyn
