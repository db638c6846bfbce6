/*
 * Locates the app's data folders from environment variables and makes sure they exist with
 * owner-only access. Each accessor builds its path on environmentRoot and hands it to
 * ensureDirectory, which calls createPrivateDirectories and logs a failure. That method walks the
 * path from the top, creating each missing folder and passing each one to narrowToOwner, which
 * changes modes only at or below the sandbox root.
 */
#include "foundation/SandboxPaths.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "log/Logger.hpp"

namespace vyn {
namespace {

// An empty variable counts as unset. VYN_HOME is the root as it stands, while the other two get a
// subfolder; with no HOME either, the root is relative to the working directory.
std::filesystem::path environmentRoot() {
    if (const char* home = std::getenv("VYN_HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "vyn";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "vyn";
}

// Whether `folder` is the sandbox root or lies inside it: the app's own folders, which it may narrow.
bool isInSandbox(const std::filesystem::path& folder) {
    // Both paths are made absolute and normalized so that relative forms and ".." compare alike.
    const auto root = std::filesystem::absolute(environmentRoot()).lexically_normal();
    const auto candidate = std::filesystem::absolute(folder).lexically_normal();
    auto rootPart = root.begin();
    auto candidatePart = candidate.begin();
    // Comparing whole components keeps "/data/vyn2" out of "/data/vyn", which a string prefix test
    // would let in. An empty component comes from a trailing slash on the root and ends the
    // comparison.
    for (; rootPart != root.end() && !rootPart->empty(); ++rootPart, ++candidatePart) {
        if (candidatePart == candidate.end() || *candidatePart != *rootPart) {
            return false;
        }
    }
    return true;
}

// A folder of the sandbox found open to other users is narrowed to its owner.
bool narrowToOwner(const std::filesystem::path& folder, std::string* error) {
    struct stat status {};
    // True here means there is nothing to change. A 0755 folder inside the sandbox goes on to
    // chmod; the same mode on a parent above the root stays.
    if (::stat(folder.c_str(), &status) != 0 || (status.st_mode & 07777) == 0700 || !isInSandbox(folder)) {
        return true;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        if (error != nullptr) {
            *error = "cannot restrict folder " + folder.string() + ": " + std::strerror(errno);
        }
        return false;
    }
    return true;
}

std::filesystem::path ensureDirectory(std::filesystem::path path) {
    std::string error;
    if (!SandboxPaths::createPrivateDirectories(path, &error)) {
        Logger::e(error);
    }
    return path;
}

}  // namespace

bool SandboxPaths::createPrivateDirectories(const std::filesystem::path& path, std::string* error) {
    if (path.empty()) {
        return true;
    }
    std::filesystem::path built;
    // For "/home/u" the walk tries "/", "/home" and "/home/u" in turn, so each parent exists
    // before its child. EEXIST is the normal answer for the upper ones.
    for (const auto& part : path) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error != nullptr) {
                *error = "cannot create folder " + built.string() + ": " + std::strerror(errno);
            }
            return false;
        }
        if (!narrowToOwner(built, error)) {
            return false;
        }
    }
    return true;
}

std::filesystem::path SandboxPaths::root() {
    return ensureDirectory(environmentRoot());
}

// Starts from environmentRoot, not root(), because the walk creates the root on its way down.
std::filesystem::path SandboxPaths::libraryDirectory() {
    return ensureDirectory(environmentRoot() / "Library");
}

std::filesystem::path SandboxPaths::preferencesDirectory() {
    return ensureDirectory(environmentRoot() / "Library" / "Preferences");
}

std::filesystem::path SandboxPaths::applicationSupportDirectory() {
    return ensureDirectory(environmentRoot() / "Library" / "Application Support");
}

std::filesystem::path SandboxPaths::keychainDirectory() {
    return ensureDirectory(environmentRoot() / "Library" / "Keychains");
}

}  // namespace vyn
