/*
 * Calls startModule whenever an object of a derived class is constructed, and offers the run-time
 * type's name, whose spelling depends on the toolchain, as the fallback description.
 */
#include "vyncore/VynCoreBase.hpp"

#include <typeinfo>

#include "ModuleValues.hpp"

namespace vyn {

VynCoreBase::VynCoreBase() {
    startModule();
}

std::string VynCoreBase::description() const {
    return typeid(*this).name();
}

}  // namespace vyn
