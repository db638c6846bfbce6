/*
 * Turns a container lookup into what the exported interface returns: a wrapped repository, or
 * nullptr after a failure.
 */
#include "vyncore/VynCoreDIHelper.hpp"

#include "Log.hpp"
#include "di/DIHelper.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNTripRepository> VynCoreDIHelper::getTripRepository() const {
    auto found = DIHelper().getTripRepository();
    if (!found) {
        // The reason goes only to the log, since the caller gets a bare nullptr.
        Log::e("No trip repository in the container: " + found.error().message);
        return nullptr;
    }
    return std::make_shared<VynCoreVYNTripRepository>(std::move(found).value());
}

}  // namespace vyn
