#pragma once

#include <stdexcept>
#include <string>

namespace vyn {

// A request the server refuses with 400 and this message. Thrown while a request is read and caught by the
// route that reads it.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vyn
