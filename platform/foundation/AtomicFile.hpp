#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// Whole-file reads and crash-safe replacement of small files: the new contents go to a temporary file beside
// the target, which is flushed to disk and renamed over it, so a reader sees the old file or the new one,
// never a torn one.
class AtomicFile {
public:
    // The file's bytes; nothing when it does not exist. `error` (when given) is set to a reason when the file
    // exists but cannot be read, and cleared otherwise.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string* error = nullptr);
    // Replaces `file` with `contents`, created with `mode`. False (and the old file untouched) on any
    // failure, with the reason in `error` when given.
    static bool write(const std::filesystem::path& file, std::string_view contents, mode_t mode = 0600,
                      std::string* error = nullptr);
    // Renames an unusable file to "<name>.corrupt-<epoch ms>" beside it, so its bytes stay for inspection
    // (mode 0600, whatever it had). Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
    // Moves a file that cannot be used aside and logs one line naming `what` it held and `reason`.
    static void setAsideDamaged(const std::filesystem::path& file, std::string_view what,
                                std::string_view reason);
};

}  // namespace vyn
