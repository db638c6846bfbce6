/*
 * Looks the repository up by its type alone and passes the result on unchanged.
 */
#include "di/DIHelper.hpp"

#include "ModuleValues.hpp"

namespace vyn {

DIResult<std::shared_ptr<VYNTripRepository>> DIHelper::getTripRepository() const {
    return di().instance<VYNTripRepository>();
}

}  // namespace vyn
