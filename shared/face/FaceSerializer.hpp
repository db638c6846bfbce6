#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vyncore/VynCoreJsonSerializer.hpp"

namespace vyn {

// The serializer a companion hands out: the layer's JSON codec (`codec()` returns it) of the value behind
// the face. For a value face holding a shared immutable Value (Face::Value = const Value).
template <class Face, class Value, class Codec>
std::shared_ptr<VynCoreJsonSerializer<Face>> makeValueSerializer(Codec codec) {
    return std::make_shared<VynCoreJsonSerializer<Face>>(
        [codec](std::string_view text) -> std::shared_ptr<Face> {
            auto decoded = codec().template decode<Value>(text);
            return decoded ? std::make_shared<Face>(std::make_shared<const Value>(std::move(decoded).value()))
                           : nullptr;
        },
        [codec](const Face& face) -> std::optional<std::string> {
            auto encoded = codec().encode(*face.value());
            return encoded ? std::optional<std::string>(std::move(encoded).value()) : std::nullopt;
        });
}

// The same for an exported enumeration whose entries follow the layer's enumeration E in order: an entry
// reads from and writes as its serial name.
template <class Face, class E, class Codec>
std::shared_ptr<VynCoreJsonSerializer<Face>> makeEnumSerializer(Codec codec) {
    return std::make_shared<VynCoreJsonSerializer<Face>>(
        [codec](std::string_view text) -> std::shared_ptr<Face> {
            auto decoded = codec().template decode<E>(text);
            return decoded ? Face::values().at(static_cast<std::size_t>(decoded.value())) : nullptr;
        },
        [codec](const Face& face) -> std::optional<std::string> {
            auto encoded = codec().encode(static_cast<E>(face.ordinal()));
            return encoded ? std::optional<std::string>(std::move(encoded).value()) : std::nullopt;
        });
}

}  // namespace vyn
