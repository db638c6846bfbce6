/*
 * Gives the app shared face objects for VYNLoginUserType and maps them to and from integer codes.
 * Both directions pass through the internal enumeration, which holds the codes.
 */
#include "vyncore/VynCoreVYNLoginUserType.hpp"

#include "face/EnumFaceEntries.hpp"
#include "login/LoginCode.hpp"
#include "login/VYNLoginUserType.hpp"
#include "login/exported/LoginFaces.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNLoginUserType>>& VynCoreVYNLoginUserType::entries() {
    // Runs once, on the first call; function-local statics are initialised safely even when
    // threads race to get here.
    static const auto all = makeEnumFaceEntries<VynCoreVYNLoginUserType>(
        vyn::values<VYNLoginUserType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNLoginUserType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginUserType::invalid() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginUserType::theNew() {
    return entries()[1];
}

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginUserType::existing() {
    return entries()[2];
}

std::vector<std::shared_ptr<VynCoreVYNLoginUserType>> VynCoreVYNLoginUserType::values() {
    // Copies the vector but not the entries, so a caller may change its list without affecting
    // this one.
    return entries();
}

std::shared_ptr<VynCoreVYNLoginUserTypeCompanion> VynCoreVYNLoginUserType::companion() {
    return VynCoreVYNLoginUserTypeCompanion::companion();
}

std::int32_t VynCoreVYNLoginUserType::value() const {
    // The code comes from the enumeration and not from the ordinal, so the two numbers need not
    // match.
    return vyn::value(internalOf(*this));
}

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginUserTypeCompanion::fromIntValue(
    std::int32_t value) const {
    return faceOf(fromInt<VYNLoginUserType>(value));
}

}  // namespace vyn
