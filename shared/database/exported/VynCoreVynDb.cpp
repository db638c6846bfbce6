/*
 * Wraps a VynDb for the exported interface. The constructor makes both query wrappers from the
 * same database, and the companion builds the whole chain from a SqlDriver.
 */
#include "vyncore/VynCoreVynDb.hpp"

#include "database/VynDb.hpp"

namespace vyn {

// `db` must not be null. The query wrappers read `db_`, not the moved-from `db`, so `db_` must be
// declared before them.
VynCoreVynDb::VynCoreVynDb(std::shared_ptr<VynDb> db)
    : db_(std::move(db)),
      tripQueries_(std::make_shared<VynCoreTripQueries>(db_->tripQueries())),
      tripPointQueries_(std::make_shared<VynCoreTripPointQueries>(db_->tripPointQueries())) {}

std::shared_ptr<VynCoreVynDbCompanion> VynCoreVynDb::companion() {
    return VynCoreVynDbCompanion::companion();
}

std::shared_ptr<VynCoreVynDb> VynCoreVynDbCompanion::invokeDriver(std::shared_ptr<SqlDriver> driver) const {
    return std::make_shared<VynCoreVynDb>(std::make_shared<VynDb>(std::move(driver)));
}

std::shared_ptr<const SqlSchema> VynCoreVynDbCompanion::Schema() const {
    return VynDbSchema::shared();
}

}  // namespace vyn
