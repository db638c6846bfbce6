#pragma once

#include <string>

#include "network/endpoint/VYNEndPoint.hpp"

namespace vyn {

// Chooses the canned text of an endpoint.
class VYNMockType {
public:
    explicit VYNMockType(VYNEndPoint endPoint) : endPoint_(endPoint) {}

    VYNEndPoint endPoint() const { return endPoint_; }
    // The canned text of TRIPS, TRIPALERTS, HOME, GET_SETTINGS or VALIDATE_MERCHANT_USER_TOKEN, from a fresh
    // VYNMockData; the empty text for every other endpoint.
    std::string json() const;

private:
    VYNEndPoint endPoint_;
};

}  // namespace vyn
