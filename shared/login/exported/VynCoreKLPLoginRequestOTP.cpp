/*
 * Gives the app a fixed set of shared face objects for KLPLoginRequestOTP, and answers value() and
 * eOTP() by converting the face back to the internal enumeration.
 */
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"

#include "face/EnumFaceEntries.hpp"
#include "login/KLPLoginRequestOTP.hpp"
#include "login/exported/LoginFaces.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreKLPLoginRequestOTP>>& VynCoreKLPLoginRequestOTP::entries() {
    // Built once, on the first call, and kept from then on, so later calls hand out the same
    // objects.
    static const auto all = makeEnumFaceEntries<VynCoreKLPLoginRequestOTP>(
        vyn::values<KLPLoginRequestOTP>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreKLPLoginRequestOTP>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreKLPLoginRequestOTP> VynCoreKLPLoginRequestOTP::unverifiedphone() {
    // This accessor and the three below rely on fixed positions 0 to 3, so a reordered enumeration
    // needs matching changes here.
    return entries()[0];
}

std::shared_ptr<VynCoreKLPLoginRequestOTP> VynCoreKLPLoginRequestOTP::otplogin() {
    return entries()[1];
}

std::shared_ptr<VynCoreKLPLoginRequestOTP> VynCoreKLPLoginRequestOTP::forgotpassword() {
    return entries()[2];
}

std::shared_ptr<VynCoreKLPLoginRequestOTP> VynCoreKLPLoginRequestOTP::newnumber() {
    return entries()[3];
}

std::vector<std::shared_ptr<VynCoreKLPLoginRequestOTP>> VynCoreKLPLoginRequestOTP::values() {
    return entries();
}

std::string VynCoreKLPLoginRequestOTP::value() const {
    return std::string(vyn::value(internalOf(*this)));
}

bool VynCoreKLPLoginRequestOTP::eOTP() const {
    return vyn::eOTP(internalOf(*this));
}

}  // namespace vyn
