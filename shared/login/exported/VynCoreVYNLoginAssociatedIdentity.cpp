/*
 * Gives the app shared face objects for VYNLoginAssociatedIdentity and translates between them and
 * the integer codes. A code goes through the internal enumeration to reach its face, and a face
 * goes back the same way to give its code.
 */
#include "vyncore/VynCoreVYNLoginAssociatedIdentity.hpp"

#include "face/EnumFaceEntries.hpp"
#include "login/LoginCode.hpp"
#include "login/VYNLoginAssociatedIdentity.hpp"
#include "login/exported/LoginFaces.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNLoginAssociatedIdentity>>&
VynCoreVYNLoginAssociatedIdentity::entries() {
    // The static is filled on the first call only, so a given entry is the same object wherever it
    // is handed out.
    static const auto all = makeEnumFaceEntries<VynCoreVYNLoginAssociatedIdentity>(
        vyn::values<VYNLoginAssociatedIdentity>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNLoginAssociatedIdentity>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginAssociatedIdentity::invalid() {
    // Positions 0, 1 and 2 must follow the order of the internal enumeration.
    return entries()[0];
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginAssociatedIdentity::phone() {
    return entries()[1];
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginAssociatedIdentity::email() {
    return entries()[2];
}

std::vector<std::shared_ptr<VynCoreVYNLoginAssociatedIdentity>> VynCoreVYNLoginAssociatedIdentity::values() {
    return entries();
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentityCompanion> VynCoreVYNLoginAssociatedIdentity::companion() {
    return VynCoreVYNLoginAssociatedIdentityCompanion::companion();
}

std::int32_t VynCoreVYNLoginAssociatedIdentity::value() const {
    return vyn::value(internalOf(*this));
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginAssociatedIdentityCompanion::fromIntValue(
    std::int32_t value) const {
    // A code that no entry carries becomes the INVALID face, so an unknown number does not yield
    // null.
    return faceOf(fromInt<VYNLoginAssociatedIdentity>(value));
}

}  // namespace vyn
