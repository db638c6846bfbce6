#pragma once

#include <cstdint>

#include "sql/SqlResult.hpp"

namespace vyn {

class SqlDriver;

// The tables a database file holds, and how to bring an older file up to date. The driver runs it once,
// when it opens its first connection, inside one transaction with reading and writing the user version.
class SqlSchema {
public:
    virtual ~SqlSchema() = default;

    // The current version, kept in the file's user version.
    virtual std::int64_t version() const = 0;
    // Creates every table of a new (version 0) file.
    virtual SqlResult<void> create(SqlDriver& driver) const = 0;
    // Brings a file from `oldVersion` to `newVersion`.
    virtual SqlResult<void> migrate(SqlDriver& driver, std::int64_t oldVersion,
                                    std::int64_t newVersion) const = 0;
};

}  // namespace vyn
