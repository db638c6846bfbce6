#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "sql/SqlSchema.hpp"

namespace vyn {

// How a driver opens its database file.
struct SqlDriverConfiguration {
    // The file (created when missing; its folder must exist), or ":memory:".
    std::string path;
    std::chrono::milliseconds busyTimeout{5000};
    // Switched to when the file is in another mode; absent leaves the file's mode as it is.
    std::optional<std::string> journalMode{"WAL"};
    // In WAL mode, the size in pages at which a commit copies the log into the file, after which the log is
    // cut back to that size; absent leaves SQLite's (1000 pages, and a log that keeps its largest size). On a
    // small disk a large log can take the space the file needs to take it in, and then every write fails.
    std::optional<int> walCheckpointPages{};
    // Whether foreign-key constraints are enforced (SQLite's default: off).
    bool foreignKeys = false;
    // The mode the file is created with, and narrowed to when it is wider (SQLite gives its journal files
    // the file's mode); absent leaves both to SQLite and the process's umask.
    std::optional<unsigned> fileMode{};
    // Whether a file that is not an intact database, found when the driver opens it, is moved aside (with
    // its journal files, to "<name>.corrupt-<epoch ms>" followed by the journal's own suffix, "-wal" ...)
    // with a logged line and a new one made in its place.
    bool replaceDamagedFile = false;
    // Created or migrated on the first connection; absent leaves the file's tables and version alone.
    std::shared_ptr<const SqlSchema> schema;
};

}  // namespace vyn
