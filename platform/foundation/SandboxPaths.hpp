#pragma once

#include <filesystem>

namespace vyn {

// The application's sandbox: the folders where the app keeps its data.
//
// The root is $VYN_HOME, else $XDG_DATA_HOME/vyn, else ~/.local/share/vyn (read on every call, so a test may
// point it elsewhere). Each accessor creates its folder, with missing parents, when it is missing; a folder
// that cannot be created is logged once per call and its path still returned, so the caller's own open fails
// and reports. Thread-safe.
class SandboxPaths {
public:
    static std::filesystem::path root();
    // root/Library
    static std::filesystem::path libraryDirectory();
    // root/Library/Preferences: the user defaults.
    static std::filesystem::path preferencesDirectory();
    // root/Library/Application Support: the trip store lives in its "databases" folder.
    static std::filesystem::path applicationSupportDirectory();
    // root/Library/Keychains, mode 0700: the credential file.
    static std::filesystem::path keychainDirectory();
};

}  // namespace vyn
