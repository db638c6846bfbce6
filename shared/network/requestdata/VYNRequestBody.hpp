#pragma once

#include <string>
#include <utility>

#include "ModuleValues.hpp"
#include "json/JsonResult.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"

namespace vyn {

// A request body (a value derived from VYNBaseBodyParam) held as its JSON text, or as the reason it could
// not be written (a coordinate that is not finite). The request machinery turns that reason into a failed
// call.
class VYNRequestBody {
public:
    template <typename Body>
    requires std::derived_from<Body, VYNBaseBodyParam>
    static VYNRequestBody make(const Body& body) { return VYNRequestBody(json().encode(body)); }

    const JsonResult<std::string>& text() const { return text_; }

private:
    explicit VYNRequestBody(JsonResult<std::string> text) : text_(std::move(text)) {}

    JsonResult<std::string> text_;
};

}  // namespace vyn
