/*
 * Reads whole files into memory, replaces them through a temporary file in the same directory, and
 * renames damaged ones out of the way. A write keeps a fixed order: create, set mode, write,
 * flush, close, rename, then flush the directory. A failure between setting the mode and the
 * rename removes the temporary file and leaves the target as it was. Reads and writes describe a
 * failure with text built from errno when the caller passes a place for it.
 */
#include "foundation/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "log/Logger.hpp"

namespace vyn {
namespace {

// Reads errno, so call it before anything else that can overwrite errno, such as a close or an
// unlink.
std::string describeErrno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded (a failed close can mean lost data).
    bool close() {
        // The descriptor is given up before closing, even if the close fails, so the destructor
        // cannot close a number that the process may have reused. A second call finds -1 and
        // reports success.
        int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        // A write may take fewer bytes than asked: if 4096 of 10000 are accepted, the next pass
        // offers the remaining 5904.
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void setError(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
}

}  // namespace

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file, std::string* error) {
    setError(error, "");
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file leaves the error text empty, which is how a caller tells it from an
        // unreadable one.
        if (errno != ENOENT) {
            setError(error, describeErrno("cannot open", file));
        }
        return std::nullopt;
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            setError(error, describeErrno("cannot read", file));
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    return contents;
}

bool AtomicFile::write(const std::filesystem::path& file, std::string_view contents, mode_t mode,
                       std::string* error) {
    setError(error, "");
    const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
    // Built by appending: GCC 12 flags `"." + name` with a false -Wrestrict at -O3.
    std::string temporaryName = ".";
    temporaryName += file.filename().string();
    temporaryName += ".XXXXXX";
    std::string temporary = (directory / temporaryName).string();
    // mkostemp replaces the six X characters in place, so temporary holds the real name from here
    // on.
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        setError(error, describeErrno("cannot create a temporary file in", directory));
        return false;
    }
    // The message is built before the unlink, which could change errno.
    auto fail = [&](const std::string& what) {
        setError(error, describeErrno(what, temporary));
        ::unlink(temporary.c_str());
        return false;
    };
    // mkostemp creates 0600; widen or keep it as asked, before any byte is written.
    if (::fchmod(fd.get(), mode) != 0) {
        return fail("cannot set the mode of");
    }
    if (!writeAll(fd.get(), contents)) {
        return fail("cannot write");
    }
    // Flushed before the rename: otherwise a crash could leave the target's name on contents that
    // had not reached the disk.
    if (::fsync(fd.get()) != 0) {
        return fail("cannot flush");
    }
    if (!fd.close()) {
        return fail("cannot close");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail("cannot rename");
    }
    // Make the rename itself durable.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The target already has its new contents by now, so failing to open or flush the directory
    // does not turn the result into false.
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
    return true;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    // The suffix is appended to the name itself, with no separator: data.bin at 5000 ms becomes
    // data.bin.corrupt-5000.
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) {
        return std::nullopt;
    }
    // The copy is kept for inspection, not for everyone: whatever mode the file had, only its owner reads it.
    ::chmod(aside.c_str(), 0600);
    return aside;
}

void AtomicFile::setAsideDamaged(const std::filesystem::path& file, std::string_view what,
                                 std::string_view reason) {
    auto aside = moveAside(file);
    Logger::e(std::string(what) + " file " + file.string() + " is damaged (" + std::string(reason) +
              "); moved to " + (aside ? aside->string() : std::string("nowhere (rename failed)")) +
              "; starting empty");
}

}  // namespace vyn
