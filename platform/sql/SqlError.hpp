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
    // True when the failure shows the file itself damaged, so that no later try on it can do better: it is
    // not a database, its image is malformed, or a read came back shorter than the file's own index says it
    // is (a log cut behind the back of the connections that still list its commits).
    bool isDamage() const;
};

}  // namespace vyn
