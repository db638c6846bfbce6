#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ModuleValues.hpp"
#include "login/JsonForm.hpp"
#include "login/exported/LoginFaces.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"

namespace vyn {

// The serializer a login record's companion hands out: the layer's own reader and writer, crossing to and
// from the face.
template <class Face, class Record>
std::shared_ptr<VynCoreJsonSerializer<Face>> makeLoginSerializer() {
    using Form = JsonForm<Record>;
    return std::make_shared<VynCoreJsonSerializer<Face>>(
        [](std::string_view text) -> std::shared_ptr<Face> {
            auto decoded = json().decode<typename Form::type>(text);
            if (!decoded) {
                return nullptr;
            }
            return faceOf(Form::record(std::move(decoded).value()));
        },
        [](const Face& face) -> std::optional<std::string> {
            auto encoded = json().encode(Form::of(internalOf(face)));
            if (!encoded) {
                return std::nullopt;
            }
            return std::move(encoded).value();
        });
}

}  // namespace vyn
