/*
 * Builds the store by copying one driver pointer, not moving it, into the base and each statement
 * set.
 */
#include "database/VynDb.hpp"

namespace vyn {

VynDb::VynDb(std::shared_ptr<SqlDriver> driver)
    : Transacter(driver),
      tripQueries_(std::make_shared<TripQueries>(driver)),
      tripPointQueries_(std::make_shared<TripPointQueries>(driver)) {}

}  // namespace vyn
