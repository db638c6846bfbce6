#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corelocation/CLLocation.hpp"

namespace vyn {

// Follows the trips the framework records by reading its store (vyn.db) as a second, read-only connection:
// every point ever written (ids only grow), and what is still waiting for its upload. Main thread only.
class TripLedger {
public:
    struct Trip {
        std::string id;
        // Epoch milliseconds of the first and last point written.
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::size_t recorded = 0;
        std::size_t pending = 0;
        // Along the recorded points, in the order they were written.
        double metres = 0;
        std::size_t uploaded() const { return recorded - pending; }
    };

    explicit TripLedger(std::filesystem::path store) : store_(std::move(store)) {}

    // Takes in the points written since the last look; called after each point the framework writes, so
    // that none is uploaded and deleted unseen.
    void sample();
    // The trips seen, in the order they began, with what is pending now.
    std::vector<Trip> trips();
    std::size_t pendingPoints();

private:
    struct Seen {
        std::size_t order = 0;
        Trip trip;
        std::optional<CLLocation> last;
    };

    bool open();
    template <class Each>
    void query(const char* sql, std::int64_t argument, Each each);

    std::filesystem::path store_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
    // After the connection, so that they are finalised before it closes.
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> statements_;
    std::int64_t lastId_ = 0;
    std::map<std::string, Seen> seen_;
};

}  // namespace vyn
