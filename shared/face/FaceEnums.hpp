#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vyn {

// Crossings between an exported enumeration and the layer's own: entries correspond by position, nullptr
// stands for absent.
template <class Face, class E>
std::shared_ptr<Face> enumFace(const std::optional<E>& entry) {
    return entry ? Face::values().at(static_cast<std::size_t>(*entry)) : nullptr;
}

template <class E, class Face>
std::optional<E> enumValue(const std::shared_ptr<Face>& face) {
    return face ? std::optional<E>(static_cast<E>(face->ordinal())) : std::nullopt;
}

// An optional list of values as faces over copies of them, and back.
template <class Face, class Value>
std::optional<std::vector<std::shared_ptr<Face>>> faceList(const std::optional<std::vector<Value>>& list) {
    if (!list) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Face>> faces;
    faces.reserve(list->size());
    for (const auto& element : *list) {
        faces.push_back(std::make_shared<Face>(std::make_shared<const Value>(element)));
    }
    return faces;
}

template <class Value, class Face>
std::optional<std::vector<Value>> valueList(const std::optional<std::vector<std::shared_ptr<Face>>>& list) {
    if (!list) {
        return std::nullopt;
    }
    std::vector<Value> values;
    values.reserve(list->size());
    for (const auto& face : *list) {
        if (face) {  // an array from the app cannot hold nil; a null pointer is not an element
            values.push_back(*face->value());
        }
    }
    return values;
}

}  // namespace vyn
