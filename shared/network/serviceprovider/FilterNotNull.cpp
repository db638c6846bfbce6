/*
 * Copies only the entries that hold a value, so callers may dereference each result value without
 * checking.
 */
#include "network/serviceprovider/FilterNotNull.hpp"

namespace vyn {

ParamMap filterNotNull(const std::optional<ParamMap>& map) {
    ParamMap present;
    if (!map) {
        return present;
    }
    for (const auto& [key, value] : *map) {
        if (value) {
            present.set(key, value);
        }
    }
    return present;
}

}  // namespace vyn
