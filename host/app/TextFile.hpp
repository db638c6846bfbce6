#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// A text written whole to a file, or a reason why it is not: a full disk shows only once the data leaves the
// process, so success is reported after the data is flushed to the device.
class TextFile {
public:
    // Nothing on success; otherwise what failed ("no space left on device").
    static std::optional<std::string> write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace vyn
