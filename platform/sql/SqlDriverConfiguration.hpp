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
    // Whether foreign-key constraints are enforced (SQLite's default: off).
    bool foreignKeys = false;
    // Created or migrated on the first connection; absent leaves the file's tables and version alone.
    std::shared_ptr<const SqlSchema> schema;
};

}  // namespace vyn
