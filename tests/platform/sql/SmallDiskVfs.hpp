/*
 * Stands between SQLite and its "unix" VFS so that a test can make the disk run full. Opening a
 * file puts a small wrapper in front of the real file and gives SQLite a method table whose
 * entries pass each call on to it; only the write entry decides anything itself, by comparing the
 * folder's size with the capacity. The VFS, the table and the pointer to the current instance are
 * static, so one instance at a time can be in force. It must exist before a database is opened,
 * because files opened earlier keep their own methods.
 */
#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vyn::test {

// Puts every SQLite file of the process on a disk of `capacity` bytes: the files in `folder` (databases,
// their logs and anything else a test puts there) share it, and a write that would grow a file past what is
// left fails as a full disk does. Installed as SQLite's default for its lifetime, over the "unix" one; files
// opened through it meanwhile go on without a limit afterwards.
class SmallDiskVfs {
public:
    SmallDiskVfs(std::filesystem::path folder, std::uint64_t capacity)
        : folder_(std::move(folder)), capacity_(capacity) {
        // Done once per process; a later instance registers the same VFS again. The copy keeps the
        // real entries for everything but opening, such as deleting a file or checking that it
        // exists.
        if (real_ == nullptr) {
            real_ = sqlite3_vfs_find("unix");
            vfs_ = *real_;
            // SQLite allocates this many bytes for each file it opens, so there has to be room for
            // the wrapper and for the real file behind it.
            vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
            vfs_.zName = "vyn-small-disk";
            vfs_.xOpen = &SmallDiskVfs::open;
        }
        installed_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Makes the "unix" VFS the default again but leaves this one registered, since open files may
    // still use it. Clearing the pointer is what lifts the limit for them.
    ~SmallDiskVfs() {
        sqlite3_vfs_register(real_, 1);
        installed_ = nullptr;
    }
    SmallDiskVfs(const SmallDiskVfs&) = delete;
    SmallDiskVfs& operator=(const SmallDiskVfs&) = delete;

    // Takes effect at the next write that grows a file. A capacity below what is already used
    // removes nothing and still allows overwriting.
    void setCapacity(std::uint64_t capacity) { capacity_ = capacity; }

    // Bytes taken by the regular files in the folder and below it.
    std::uint64_t used() const {
        std::uint64_t total = 0;
        // A folder that doesn't exist counts as 0 bytes instead of throwing into SQLite's C code.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored)) {
            if (entry.is_regular_file(ignored)) {
                total += entry.file_size(ignored);
            }
        }
        return total;
    }

private:
    // SQLite only knows the base, so it must stay the first member: that is what allows its
    // pointer to be cast to File and back.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapped = reinterpret_cast<File*>(file);
        // The real file lives directly behind the wrapper, in the space added to szOsFile.
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        const int code = real_->xOpen(real_, name, wrapped->real, flags, outFlags);
        // Without methods, SQLite takes the file as not opened and doesn't close it. The wrapper
        // has to show the same state as the real file, even if the open returned an error.
        if (wrapped->real->pMethods == nullptr) {
            wrapped->base.pMethods = nullptr;
            return code;
        }
        copyMethods(wrapped->real->pMethods);
        wrapped->base.pMethods = &methods_;
        return code;
    }

    static void copyMethods(const sqlite3_io_methods* real) {
        // A filled table has a version of at least 1, so 0 means this is the first file opened.
        if (methods_.iVersion != 0) {
            return;
        }
        // Takes over the version, which tells SQLite which of the later entries exist. Each
        // function is then replaced, because a real one called with the wrapper would read it as
        // its own file structure.
        methods_ = *real;
        methods_.xClose = [](sqlite3_file* file) {
            const int code = realOf(file)->pMethods->xClose(realOf(file));
            file->pMethods = nullptr;
            return code;
        };
        methods_.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return realOf(file)->pMethods->xRead(realOf(file), data, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
            sqlite3_int64 size = 0;
            realOf(file)->pMethods->xFileSize(realOf(file), &size);
            const auto end = static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(amount);
            // Only growth is checked, so overwriting works on a full disk. With a single file of
            // 4096 bytes, writing 4096 more at its end needs 8192: a capacity of 8192 allows it,
            // one of 8191 returns SQLITE_FULL with nothing written.
            if (installed_ != nullptr && end > static_cast<std::uint64_t>(size) &&
                installed_->used() + (end - static_cast<std::uint64_t>(size)) > installed_->capacity_) {
                return SQLITE_FULL;
            }
            return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return realOf(file)->pMethods->xTruncate(realOf(file), size);
        };
        methods_.xSync = [](sqlite3_file* file, int flags) {
            return realOf(file)->pMethods->xSync(realOf(file), flags);
        };
        methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return realOf(file)->pMethods->xFileSize(realOf(file), size);
        };
        methods_.xLock = [](sqlite3_file* file, int lock) {
            return realOf(file)->pMethods->xLock(realOf(file), lock);
        };
        methods_.xUnlock = [](sqlite3_file* file, int lock) {
            return realOf(file)->pMethods->xUnlock(realOf(file), lock);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
            return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
        };
        methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
            return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* file) {
            return realOf(file)->pMethods->xSectorSize(realOf(file));
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
            return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
        };
        // The real VFS grows the shared-memory file of a WAL database itself, not through xWrite,
        // so that growth isn't refused here, though used() counts the file.
        methods_.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
            return realOf(file)->pMethods->xShmMap(realOf(file), page, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
            return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); };
        methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
            return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
        };
        methods_.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
            return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
        };
        methods_.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
            return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
        };
    }

    // SQLite keeps pointers to these for as long as a file opened through them is open: they outlive any
    // test.
    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
    // Null while no instance exists, which the write entry takes as no limit.
    static inline SmallDiskVfs* installed_ = nullptr;
    std::filesystem::path folder_;
    std::atomic<std::uint64_t> capacity_;
};

}  // namespace vyn::test
