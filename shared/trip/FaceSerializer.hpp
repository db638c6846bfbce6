#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ModuleValues.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"

namespace vyn {

// The serializer a companion hands out: the layer's JSON codec of the value behind the face. For a value
// face holding a shared immutable Value (Face::Value = const Value).
template <class Face, class Value>
std::shared_ptr<VynCoreJsonSerializer<Face>> makeValueSerializer() {
    return std::make_shared<VynCoreJsonSerializer<Face>>(
        [](std::string_view text) -> std::shared_ptr<Face> {
            auto decoded = json().decode<Value>(text);
            return decoded ? std::make_shared<Face>(std::make_shared<const Value>(std::move(decoded).value()))
                           : nullptr;
        },
        [](const Face& face) -> std::optional<std::string> {
            auto encoded = json().encode(*face.value());
            return encoded ? std::optional<std::string>(std::move(encoded).value()) : std::nullopt;
        });
}

// The same for an exported enumeration whose entries follow the layer's enumeration E in order: an entry
// reads from and writes as its serial name.
template <class Face, class E>
std::shared_ptr<VynCoreJsonSerializer<Face>> makeEnumSerializer() {
    return std::make_shared<VynCoreJsonSerializer<Face>>(
        [](std::string_view text) -> std::shared_ptr<Face> {
            auto decoded = json().decode<E>(text);
            return decoded ? Face::values().at(static_cast<std::size_t>(decoded.value())) : nullptr;
        },
        [](const Face& face) -> std::optional<std::string> {
            auto encoded = json().encode(static_cast<E>(face.ordinal()));
            return encoded ? std::optional<std::string>(std::move(encoded).value()) : std::nullopt;
        });
}

}  // namespace vyn
