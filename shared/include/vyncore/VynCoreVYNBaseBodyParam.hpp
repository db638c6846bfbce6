#pragma once

#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// Base of every request body: its "body" field, always the empty text in this system.
class VynCoreVYNBaseBodyParam : public VynCoreBase {
public:
    explicit VynCoreVYNBaseBodyParam(std::string body) : body_(std::move(body)) {}
    const std::string& body() const { return body_; }

private:
    std::string body_;
};

}  // namespace vyn
