#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "network/error/VYNError.hpp"
#include "network/exported/NetworkFaces.hpp"

namespace vyn {

// An exported view model's completion as the layer's own: the error crosses as its face, nothing as nullptr.
inline std::function<void(std::optional<VYNError>)> internalCompletion(
    std::function<void(std::shared_ptr<VynCoreVYNError>)> completion) {
    return [completion = std::move(completion)](std::optional<VYNError> error) {
        if (completion) {
            completion(error ? faceOf(*error) : nullptr);
        }
    };
}

}  // namespace vyn
