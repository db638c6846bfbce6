/*
 * Implements the exported error as four optional fields, with the description taken from the
 * internal type so both print the same text. The companion keeps one exported object for each
 * shared internal error.
 */
#include "vyncore/VynCoreVYNError.hpp"

#include "network/exported/NetworkFaces.hpp"

namespace vyn {

VynCoreVYNError::VynCoreVYNError(std::optional<std::int32_t> status, std::optional<std::string> msg,
                                 std::optional<std::string> errorCode, std::optional<std::string> title)
    : status_(status), msg_(std::move(msg)), errorCode_(std::move(errorCode)), title_(std::move(title)) {}

std::string VynCoreVYNError::description() const {
    return internalOf(*this).description();
}

std::shared_ptr<VynCoreVYNErrorCompanion> VynCoreVYNError::companion() {
    return VynCoreVYNErrorCompanion::companion();
}

VynCoreVYNErrorCompanion::VynCoreVYNErrorCompanion(Token) {
    // The fields are copied by hand because faceOf would recognise these two instances and ask the
    // companion for them, while it is still being constructed.
    const auto& general = VYNError::defaultError();
    const auto& offline = VYNError::noInternet();
    default_ =
        std::make_shared<VynCoreVYNError>(general.status, general.msg, general.errorCode, general.title);
    noInternet_ =
        std::make_shared<VynCoreVYNError>(offline.status, offline.msg, offline.errorCode, offline.title);
}

// Hands out the same object each time, so callers can compare pointers.
std::shared_ptr<VynCoreVYNError> VynCoreVYNErrorCompanion::defaultError() const {
    return default_;
}

std::shared_ptr<VynCoreVYNError> VynCoreVYNErrorCompanion::noInternet() const {
    return noInternet_;
}

}  // namespace vyn
