/*
 * Converts errors, environments and endpoints between the exported faces and the internal types;
 * the enum casts rely on equal ordinals and enum values.
 */
#include "network/exported/NetworkFaces.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNError> faceOf(const VYNError& error) {
    // Compared by address, not by content: a copy with the same four fields gets a new face
    // instead of the shared one.
    if (&error == &VYNError::defaultError()) {
        return VynCoreVYNErrorCompanion::shared()->defaultError();
    }
    if (&error == &VYNError::noInternet()) {
        return VynCoreVYNErrorCompanion::shared()->noInternet();
    }
    return std::make_shared<VynCoreVYNError>(error.status, error.msg, error.errorCode, error.title);
}

VYNError internalOf(const VynCoreVYNError& error) {
    return VYNError{error.status(), error.msg(), error.errorCode(), error.title()};
}

VYNEnvironment internalOf(const VynCoreVYNEnvironment& environment) {
    return static_cast<VYNEnvironment>(environment.ordinal());
}

VYNEndPoint internalOf(const VynCoreVYNEndPoint& endPoint) {
    return static_cast<VYNEndPoint>(endPoint.ordinal());
}

}  // namespace vyn
