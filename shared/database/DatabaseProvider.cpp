/*
 * Builds the provider's store eagerly over a driver obtained from databaseDriver().
 */
#include "database/DatabaseProvider.hpp"

#include "database/DatabaseDriver.hpp"

namespace vyn {

DatabaseProvider::DatabaseProvider() : database_(std::make_shared<VynDb>(databaseDriver())) {}

}  // namespace vyn
