/*
 * Stores a failure's message with the path at that moment and returns false.
 */
#include "json/JsonEncoder.hpp"

namespace vyn {

bool JsonEncoder::fail(const char* message) {
    error_.message = message;
    error_.path = path_.toString();
    return false;
}

}  // namespace vyn
