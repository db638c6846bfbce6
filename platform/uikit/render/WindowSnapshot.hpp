#pragma once

#include <filesystem>

namespace vyn {

class UIWindow;

// Writes what a window shows to a PNG at the main screen's scale: the tree is laid out first, then drawn
// in full. False (with a line in the log) when the bitmap or the file cannot be made; a layer that cannot
// draw is skipped and never fails the snapshot.
class WindowSnapshot {
public:
    static bool write(UIWindow& window, const std::filesystem::path& path);
};

}  // namespace vyn
