/*
 * Makes the store face over the store of a DatabaseProvider that lives only while database_ is
 * initialized.
 */
#include "vyncore/VynCoreDatabaseProvider.hpp"

#include "database/DatabaseProvider.hpp"

namespace vyn {

VynCoreDatabaseProvider::VynCoreDatabaseProvider()
    : database_(std::make_shared<VynCoreVynDb>(DatabaseProvider().getVynDatabase())) {}

}  // namespace vyn
