/*
 * Writes through C stdio, checking each step from buffer to device and returning errno's text at
 * the first failure.
 */
#include "TextFile.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vyn {
namespace {

std::string lastError() {
    return std::strerror(errno);
}

}  // namespace

std::optional<std::string> TextFile::write(const std::filesystem::path& path, std::string_view text) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), &std::fclose);
    if (!file) {
        return "cannot create it: " + lastError();
    }
    // A short text may sit in the buffer after fwrite, so the flush is where a write error can
    // first show.
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
        return "cannot write it: " + lastError();
    }
    // Only a regular file can be synced; a device refuses with EINVAL.
    if (fsync(fileno(file.get())) != 0 && errno != EINVAL) {
        return "cannot write it: " + lastError();
    }
    // Released first, so that the pointer does not close the file a second time.
    if (std::fclose(file.release()) != 0) {
        return "cannot close it: " + lastError();
    }
    return std::nullopt;
}

}  // namespace vyn
