/*
 * Gives the reply its hash and its printable form; status goes in before msg, and that order
 * shapes the hash.
 */
#include "network/response/VYNBaseResponse.hpp"

#include "ValueHash.hpp"

namespace vyn {

std::int32_t VYNBaseResponse::hash() const {
    return ValueHash().add(status).add(msg).value();
}

std::string VYNBaseResponse::description() const {
    return "VYNBaseResponse(status=" + (status ? std::to_string(*status) : std::string("null")) +
           ", msg=" + (msg ? *msg : std::string("null")) + ")";
}

}  // namespace vyn
