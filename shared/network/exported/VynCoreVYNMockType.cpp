#include "vyncore/VynCoreVYNMockType.hpp"

#include "network/exported/NetworkFaces.hpp"
#include "network/mock/VYNMockType.hpp"

namespace vyn {

std::string VynCoreVYNMockType::json() const {
    return VYNMockType(internalOf(*endPoint_)).json();
}

}  // namespace vyn
