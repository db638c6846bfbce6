#pragma once

#include <filesystem>
#include <string>

namespace vyn {

// The application's sandbox: the folders where the app keeps its data.
//
// The root is $VYN_HOME, else $XDG_DATA_HOME/vyn, else ~/.local/share/vyn (read on every call, so a test may
// point it elsewhere). Each accessor creates its folder, with missing parents, when it is missing (mode 0700:
// the app's data is the user's alone), and narrows to 0700 any of them found wider; a folder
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
    // root/Library/Keychains: the credential file.
    static std::filesystem::path keychainDirectory();

    // Creates `path` and its missing parents, each new one with mode 0700; those of them in the sandbox (the
    // root and below) that exist with another mode are narrowed to 0700, the others keep theirs. False, with
    // the reason in `error` when given, when one cannot be created or narrowed.
    static bool createPrivateDirectories(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace vyn
