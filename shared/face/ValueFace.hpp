#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// What every exported home value object does alike. A face holds a shared immutable value of the layer
// (`value()`); nested faces handed out share their parent's value instead of copying it.

// Equal to an object of the same class whose value is equal; anything else, nothing included, is unequal.
template <class Face>
bool isEqualValue(const Face& face, const std::shared_ptr<const VynCoreBase>& other) {
    const auto* same = dynamic_cast<const Face*>(other.get());
    return same != nullptr && *same->value() == *face.value();
}

// The value's 32-bit hash, widened without sign extension.
template <class Face>
std::size_t hashOfValue(const Face& face) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(face.value()->hash()));
}

// A face over a nested value of `owner`, or nullptr when it is absent.
template <class Face, class Owner, class Part>
std::shared_ptr<Face> faceOfPart(const std::shared_ptr<Owner>& owner, const std::optional<Part>& part) {
    return part ? std::make_shared<Face>(std::shared_ptr<const Part>(owner, &*part)) : nullptr;
}

// Faces over the elements of a nested list of `owner`, or nothing when the list is absent.
template <class Face, class Owner, class Element>
std::optional<std::vector<std::shared_ptr<Face>>> facesOfList(
    const std::shared_ptr<Owner>& owner, const std::optional<std::vector<Element>>& list) {
    if (!list) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Face>> faces;
    faces.reserve(list->size());
    for (const auto& element : *list) {
        faces.push_back(std::make_shared<Face>(std::shared_ptr<const Element>(owner, &element)));
    }
    return faces;
}

// The value behind a face, or nothing for nullptr.
template <class Face>
auto valueOfFace(const std::shared_ptr<Face>& face) {
    using Value = std::remove_const_t<typename Face::Value>;
    return face ? std::optional<Value>(*face->value()) : std::nullopt;
}

}  // namespace vyn
