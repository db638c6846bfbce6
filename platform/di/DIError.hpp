#pragma once

#include <string>

namespace vyn {

// Why the dependency container could not hand out an instance.
struct DIError {
    enum class Kind {
        // No binding for the type and tag looked up.
        notFound,
        // A binding would replace another one where overriding is not allowed; the container is unusable.
        overriding,
        // A factory needs, directly or through others, the instance it is making.
        dependencyLoop,
        // A factory or a module's recipe failed, threw, or gave nothing.
        creationFailed,
    };

    Kind kind = Kind::notFound;
    std::string message;
};

}  // namespace vyn
