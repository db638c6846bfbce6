#pragma once

#include <memory>

namespace vyn {

// Ends the process with the boundary's fixed diagnostic line on the standard error. An exported member calls
// it when it is used in a way its contract rules out (nil for an argument that is never nil): nothing may
// reach the app layer as a crash of its own or as an exception.
[[noreturn]] void endAtExportedBoundary();

// `argument` itself; nil ends the process (see endAtExportedBoundary).
template <class T>
const std::shared_ptr<T>& requireArgument(const std::shared_ptr<T>& argument) {
    if (!argument) {
        endAtExportedBoundary();
    }
    return argument;
}

}  // namespace vyn
