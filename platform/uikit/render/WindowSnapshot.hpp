#pragma once

#include <filesystem>

namespace vyn {

class UIWindow;

// Writes what a window shows to a PNG at the main screen's scale: the tree is laid out first, then drawn
// with LayerRenderer. False (with a line in the log) when the bitmap or the file cannot be made.
class WindowSnapshot {
public:
    static bool write(UIWindow& window, const std::filesystem::path& path);
};

}  // namespace vyn
