/*
 * Gives each error kind a fixed word and puts it before the message, so a timeout with message
 * "slow" reads "timeout: slow".
 */
#include "net/HttpError.hpp"

namespace vyn {

std::string_view rawValue(HttpError::Kind kind) {
    switch (kind) {
        case HttpError::Kind::refused:
            return "refused";
        case HttpError::Kind::dns:
            return "dns";
        case HttpError::Kind::tls:
            return "tls";
        case HttpError::Kind::timeout:
            return "timeout";
        case HttpError::Kind::badUrl:
            return "badUrl";
        case HttpError::Kind::other:
            return "other";
    }
    // Reached only when the value matches no enumerator.
    return "other";
}

std::string HttpError::description() const {
    return std::string(rawValue(kind)) + ": " + message;
}

}  // namespace vyn
