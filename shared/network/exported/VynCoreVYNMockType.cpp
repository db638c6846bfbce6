/*
 * Finds the canned reply of the held endpoint, passing it through requireArgument before the
 * dereference.
 */
#include "vyncore/VynCoreVYNMockType.hpp"

#include "face/RequiredArgument.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "network/mock/VYNMockType.hpp"

namespace vyn {

std::string VynCoreVYNMockType::json() const {
    return VYNMockType(internalOf(*requireArgument(endPoint_))).json();
}

}  // namespace vyn
