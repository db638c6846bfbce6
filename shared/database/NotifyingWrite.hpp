#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sql/SqlDriver.hpp"

namespace vyn {

// Runs one write of the trip store and, when it succeeded, tells the listeners of the selects whose rows it
// may have changed.
inline SqlResult<void> writeAndNotify(SqlDriver& driver, std::string_view sql,
                                      const SqlDriver::Binder& binder,
                                      const std::vector<std::string>& changedQueries,
                                      StatementCaching caching = StatementCaching::reuse) {
    auto written = driver.execute(sql, binder, caching);
    if (!written) {
        return written.error();
    }
    driver.notifyListeners(changedQueries);
    return {};
}

}  // namespace vyn
