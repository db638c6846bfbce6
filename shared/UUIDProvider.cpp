/*
 * Makes a fresh identifier on each call and returns its text.
 */
#include "UUIDProvider.hpp"

#include "foundation/UUID.hpp"

namespace vyn {

std::string getUUID() {
    return UUID().UUIDString();
}

}  // namespace vyn
