#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/UIWindow.hpp"

namespace vyn {

// Walks the app's screens as a user would and writes each to screens/NN-name.png, then all of them side by
// side at a small scale to screens/index.png. A stop that cannot be reached (its screen is not there) is
// skipped and named in skipped().
class ScreenTour {
public:
    struct Stop {
        std::string name;
        // Taps its way to the screen; false when the screen is not there.
        std::function<bool()> reach;
    };

    ScreenTour(std::shared_ptr<UIWindow> window, std::filesystem::path folder);

    // Snapshots what the window shows now as the next screen.
    bool capture(const std::string& name);
    void visit(const std::vector<Stop>& stops);
    bool writeIndex() const;

    const std::vector<std::string>& captured() const { return names_; }
    const std::vector<std::string>& skipped() const { return skipped_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::shared_ptr<UIWindow> window_;
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> skipped_;
};

}  // namespace vyn
