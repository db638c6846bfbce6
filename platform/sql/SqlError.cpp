/*
 * Tells file damage by primary code, but a short read by its extended code.
 */
#include "sql/SqlError.hpp"

#include <sqlite3.h>

namespace vyn {

bool SqlError::isDamage() const {
    return primaryCode() == SQLITE_CORRUPT || primaryCode() == SQLITE_NOTADB ||
           code == SQLITE_IOERR_SHORT_READ;
}

}  // namespace vyn
