/*
 * Exposes the database name through a companion object, as a new std::string that the caller owns.
 */
#include "vyncore/VynCoreConstantsDB.hpp"

#include "Constants.hpp"

namespace vyn {

std::shared_ptr<VynCoreConstantsDBCompanion> VynCoreConstantsDB::companion() {
    return VynCoreConstantsDBCompanion::companion();
}

std::string VynCoreConstantsDBCompanion::DATABASE_NAME() const {
    return std::string(Constants::DB::DATABASE_NAME);
}

}  // namespace vyn
