// Another program reading the trip store: it opens the store at the given path as the framework does, prints
// how many points it holds, and closes it again.
// Usage: store_reader <path of vyn.db>
#include <cstdint>
#include <cstdio>
#include <string>

#include "database/DatabaseDriver.hpp"
#include "sql/SqlCursor.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_reader <path of vyn.db>\n");
        return 2;
    }
    std::int64_t points = -1;
    const auto read = vyn::databaseDriver(argv[1])->executeQuery(
        "SELECT count(*) FROM tripPoint", [&](vyn::SqlCursor& cursor) -> vyn::SqlResult<void> {
            if (cursor.next()) {
                points = cursor.getLong(0).value_or(-1);
            }
            return {};
        });
    if (!read) {
        std::fprintf(stderr, "%s\n", read.error().message.c_str());
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(points));
    return 0;
}
