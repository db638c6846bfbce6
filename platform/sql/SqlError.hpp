#pragma once

#include <string>

namespace vyn {

// A failure of the SQL layer: SQLite's extended result code and its message. Failures the layer detects
// itself (a schema newer than the code, a required row that is missing) carry the closest SQLite code.
struct SqlError {
    int code = 0;
    std::string message;

    // The primary result code (SQLITE_CONSTRAINT for SQLITE_CONSTRAINT_PRIMARYKEY, ...).
    int primaryCode() const { return code & 0xff; }
};

}  // namespace vyn
