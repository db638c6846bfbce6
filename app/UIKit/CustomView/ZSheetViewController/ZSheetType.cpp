/*
 * Converts a raw number to a sheet kind by a range check that relies on the enumerators being
 * contiguous: 0 to 3 convert, -1 and 4 give nullopt.
 */
#include "UIKit/CustomView/ZSheetViewController/ZSheetType.hpp"

namespace vyn {

std::optional<ZSheetType> zSheetTypeFromRaw(int raw) {
    if (raw < static_cast<int>(ZSheetType::error) || raw > static_cast<int>(ZSheetType::normal)) {
        return std::nullopt;
    }
    return static_cast<ZSheetType>(raw);
}

}  // namespace vyn
