/*
 * Converts the exported endpoint to the layer's own and asks a temporary VYNMockType for its JSON;
 * `endPoint_` must not be null.
 */
#include "vyncore/VynCoreVYNMockType.hpp"

#include "exported/ExportedFaces.hpp"
#include "network/mock/VYNMockType.hpp"

namespace vyn {

std::string VynCoreVYNMockType::json() const {
    return VYNMockType(internalOf(*endPoint_)).json();
}

}  // namespace vyn
