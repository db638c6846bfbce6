#pragma once

#include <filesystem>

namespace vyn {

// The folder the person was in when they started the host, which relative paths on its command line are
// taken from. ./run changes to the project's root and then replaces itself with the host: bash has kept the
// folder it left in OLDPWD, and the shell that started ./run, now the host's parent, is still in it. When the
// parent is not in OLDPWD (the host started directly, after some earlier cd), the current folder.
class LaunchFolder {
public:
    static std::filesystem::path find();
    // `path` as seen from the launch folder; an absolute path unchanged.
    static std::filesystem::path resolve(const std::filesystem::path& path);
};

}  // namespace vyn
