#pragma once

#include <memory>

#include "database/TripPointQueries.hpp"
#include "database/TripQueries.hpp"
#include "database/VynDbSchema.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/Transacter.hpp"

namespace vyn {

// The trip store object over one driver: its two statement sets share that driver, and so its connection.
// Two store objects share nothing but the file. Lives as long as its owner; the driver's connection stays
// open for that whole time.
class VynDb : public Transacter {
public:
    using Schema = VynDbSchema;

    explicit VynDb(std::shared_ptr<SqlDriver> driver);

    const std::shared_ptr<TripQueries>& tripQueries() const { return tripQueries_; }
    const std::shared_ptr<TripPointQueries>& tripPointQueries() const { return tripPointQueries_; }

private:
    std::shared_ptr<TripQueries> tripQueries_;
    std::shared_ptr<TripPointQueries> tripPointQueries_;
};

}  // namespace vyn
