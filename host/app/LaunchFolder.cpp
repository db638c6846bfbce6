/*
 * Finds the folder that relative paths start from by comparing OLDPWD with the parent process's
 * working folder.
 */
#include "LaunchFolder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vyn {

std::filesystem::path LaunchFolder::find() {
    std::error_code failed;
    const auto current = std::filesystem::current_path(failed);
    const char* previous = std::getenv("OLDPWD");
    if (previous == nullptr || *previous == '\0') {
        return current;
    }
    const auto parentFolder =
        std::filesystem::read_symlink("/proc/" + std::to_string(getppid()) + "/cwd", failed);
    // Compared as folders, not as text, so another spelling through a symlink still matches; a
    // failed lookup means the current folder.
    if (failed || !std::filesystem::equivalent(parentFolder, previous, failed) || failed) {
        return current;
    }
    return previous;
}

std::filesystem::path LaunchFolder::resolve(const std::filesystem::path& path) {
    return path.is_absolute() ? path : find() / path;
}

}  // namespace vyn
