/*
 * Offers the storage keys as shared objects, built once on first use and reused afterwards. Named
 * accessors pick an entry by its fixed position, while value() goes the other way, from an entry's
 * ordinal to the layer's key and its string. Both directions depend on the order and numbering of
 * the layer's enumeration.
 */
#include "vyncore/VynCoreVYNStorageVYNStorageKey.hpp"

#include "VYNStorageKey.hpp"
#include "face/EnumFaceEntries.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNStorageVYNStorageKey>>&
VynCoreVYNStorageVYNStorageKey::entries() {
    // allStorageKeys() has to give a std::array, because makeEnumFaceEntries takes the number of
    // entries from its type. Initialisation of a local static runs once, even when several threads
    // make the first call.
    static const auto all = makeEnumFaceEntries<VynCoreVYNStorageVYNStorageKey>(
        allStorageKeys(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNStorageVYNStorageKey>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

// The accessors from here on use positions 0 to 16 without a bounds check, so the list needs at
// least 17 entries. A key inserted at 3 would move the old userhomelat to 4, and userhomelat()
// would return the new key; new keys therefore belong at the end, or the later indexes must be
// raised too.
std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::email() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::authtoken() {
    return entries()[1];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::isloggedin() {
    return entries()[2];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userhomelat() {
    return entries()[3];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userhomelng() {
    return entries()[4];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userhomeAddr() {
    return entries()[5];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userworklat() {
    return entries()[6];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userworklng() {
    return entries()[7];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userworkAddr() {
    return entries()[8];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::usercartype() {
    return entries()[9];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::usercarname() {
    return entries()[10];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::tripSessionId() {
    return entries()[11];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::onboardingDone() {
    return entries()[12];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::userId() {
    return entries()[13];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::phoneNumber() {
    return entries()[14];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::merchantId() {
    return entries()[15];
}

std::shared_ptr<VynCoreVYNStorageVYNStorageKey> VynCoreVYNStorageVYNStorageKey::merchantUserToken() {
    return entries()[16];
}

// Returns a copy of the list, so a caller may change it freely; the entry objects themselves are
// still shared.
std::vector<std::shared_ptr<VynCoreVYNStorageVYNStorageKey>> VynCoreVYNStorageVYNStorageKey::values() {
    return entries();
}

std::string VynCoreVYNStorageVYNStorageKey::value() const {
    return std::string(vyn::value(static_cast<VYNStorageKey>(ordinal())));
}

}  // namespace vyn
