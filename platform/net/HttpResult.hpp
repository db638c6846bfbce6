#pragma once

#include <utility>
#include <variant>

#include "net/HttpError.hpp"
#include "net/HttpResponse.hpp"

namespace vyn {

// What an exchange ends with: a reply (of any status) or a transport error.
class HttpResult {
public:
    HttpResult(HttpResponse response) : outcome_(std::move(response)) {}
    HttpResult(HttpError error) : outcome_(std::move(error)) {}

    bool hasResponse() const { return std::holds_alternative<HttpResponse>(outcome_); }
    // Only when hasResponse().
    const HttpResponse& response() const { return std::get<HttpResponse>(outcome_); }
    // Only when !hasResponse().
    const HttpError& error() const { return std::get<HttpError>(outcome_); }

private:
    std::variant<HttpResponse, HttpError> outcome_;
};

}  // namespace vyn
