#pragma once

#include <filesystem>
#include <memory>

#include "sql/SqlDriver.hpp"

namespace vyn {

// A new driver over the trip store "vyn.db" in the "databases" folder of Application Support (created, with
// its parents, now). Read-write, busy time-out 5000 ms, foreign keys not enforced, WAL, schema version 2
// (created or migrated at the driver's first statement), the write-ahead log copied into the file every 256
// pages and cut back to that size. The file is 0600 and its folders 0700; a file that is not an intact
// database when the driver opens it, or that turns out damaged under a write, is moved aside (logged, kept
// 0600) and a new store made, which every driver of the process on the file then uses. Opens no connection;
// every call makes another.
std::shared_ptr<SqlDriver> databaseDriver();
// The same over another file (its folder is created too).
std::shared_ptr<SqlDriver> databaseDriver(const std::filesystem::path& file);

// Where databaseDriver() puts the file.
std::filesystem::path databasePath();

}  // namespace vyn
