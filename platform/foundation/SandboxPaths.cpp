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
    for (const auto& part : path) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error != nullptr) {
                *error = "cannot create folder " + built.string() + ": " + std::strerror(errno);
            }
            return false;
        }
    }
    return true;
}

std::filesystem::path SandboxPaths::root() {
    return ensureDirectory(environmentRoot());
}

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
    auto path = ensureDirectory(environmentRoot() / "Library") / "Keychains";
    // Credentials: only the owner may list or enter the folder, from its creation on and whatever an
    // earlier run left.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        Logger::e("cannot create folder " + path.string());
    } else if (::chmod(path.c_str(), 0700) != 0) {
        Logger::e("cannot restrict folder " + path.string());
    }
    return path;
}

}  // namespace vyn
