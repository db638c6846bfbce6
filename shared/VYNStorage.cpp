/*
 * Maps each named property to a storage key and a typed helper. Texts, flags and numbers go to the
 * module's sharedPreference, and the getters supply a default for an absent value. The two
 * credentials go to the keychain, with the key text as account name. Reading a credential can also
 * write, because a copy found in the user defaults is moved on the way.
 */
#include "VYNStorage.hpp"

#include "Log.hpp"
#include "ModuleValues.hpp"
#include "foundation/Keychain.hpp"
#include "foundation/UserDefaults.hpp"

namespace vyn {

std::string VYNStorage::text(VYNStorageKey key) {
    return sharedPreference().getString(value(key)).value_or(std::string());
}

// An empty text is written like any other, and afterwards reads the same as a key never set.
void VYNStorage::setText(VYNStorageKey key, std::string_view text) {
    sharedPreference().setString(value(key), text);
}

// The fallback matters only for a SharedPrefs that reports an absent flag as nothing;
// IOSSharedPrefs already answers false.
bool VYNStorage::flag(VYNStorageKey key) {
    return sharedPreference().getBoolean(value(key)).value_or(false);
}

void VYNStorage::setFlag(VYNStorageKey key, bool flag) {
    sharedPreference().setBoolean(value(key), flag);
}

double VYNStorage::number(VYNStorageKey key) {
    return sharedPreference().getDouble(value(key)).value_or(0.0);
}

void VYNStorage::setNumber(VYNStorageKey key, double number) {
    sharedPreference().setDouble(value(key), number);
}

// Asks the keychain first, so a value there wins over a copy left in the user defaults, which is
// then neither read nor removed.
std::string VYNStorage::credential(VYNStorageKey key) {
    const auto account = value(key);
    auto& keychain = Keychain::shared();
    if (auto stored = keychain.get(kCredentialService, account)) {
        return *stored;
    }
    auto legacy = sharedPreference().getString(account);
    if (!legacy) {
        // A caller cannot tell an absent credential from a stored empty one.
        return {};
    }
    // Move the clear-text copy into the credential store; keep it where it is if that write fails, so the
    // credential is never lost.
    Logger::registerSecret(*legacy);
    if (keychain.replace(kCredentialService, account, *legacy)) {
        // Goes to UserDefaults directly because SharedPrefs offers no removal. It comes after the
        // successful write, so at least one store holds the credential throughout.
        UserDefaults::standard().removeObjectForKey(account);
    } else {
        Log::w("Could not move a stored credential to the credential store");
    }
    // Returned whether or not the move worked; after a failed one the copy is still in the
    // defaults, and the next read tries again.
    return *legacy;
}

// Writes the keychain before clearing the defaults. On failure it returns early and leaves the
// defaults alone, so a copy not yet moved can still be found by credential().
bool VYNStorage::setCredential(VYNStorageKey key, std::string_view credential) {
    const auto account = value(key);
    if (!Keychain::shared().replace(kCredentialService, account, credential)) {
        Log::e("Could not write a credential to the credential store");
        return false;
    }
    // Drops a clear-text copy that was never read and so never moved; otherwise the outdated value
    // would stay there and be picked up if the keychain item went missing.
    UserDefaults::standard().removeObjectForKey(account);
    return true;
}

std::string VYNStorage::authToken() const {
    return credential(VYNStorageKey::AUTHTOKEN);
}
bool VYNStorage::setAuthToken(std::string_view v) {
    return setCredential(VYNStorageKey::AUTHTOKEN, v);
}
// A flag of its own: storing or reading the auth token does not change it, so callers must keep
// the two in step.
bool VYNStorage::isLoggedIn() const {
    return flag(VYNStorageKey::ISLOGGEDIN);
}
void VYNStorage::setIsLoggedIn(bool v) {
    setFlag(VYNStorageKey::ISLOGGEDIN, v);
}
double VYNStorage::userHomeLat() const {
    return number(VYNStorageKey::USERHOMELAT);
}
// Latitude, longitude and address are separate keys with separate writes, so a new home takes a
// call for each.
void VYNStorage::setUserHomeLat(double v) {
    setNumber(VYNStorageKey::USERHOMELAT, v);
}
double VYNStorage::userHomeLng() const {
    return number(VYNStorageKey::USERHOMELNG);
}
void VYNStorage::setUserHomeLng(double v) {
    setNumber(VYNStorageKey::USERHOMELNG, v);
}
std::string VYNStorage::userHomeAddress() const {
    return text(VYNStorageKey::USERHOME_ADDR);
}
void VYNStorage::setUserHomeAddress(std::string_view v) {
    setText(VYNStorageKey::USERHOME_ADDR, v);
}
double VYNStorage::userWorkLat() const {
    return number(VYNStorageKey::USERWORKLAT);
}
void VYNStorage::setUserWorkLat(double v) {
    setNumber(VYNStorageKey::USERWORKLAT, v);
}
double VYNStorage::userWorkLng() const {
    return number(VYNStorageKey::USERWORKLNG);
}
void VYNStorage::setUserWorkLng(double v) {
    setNumber(VYNStorageKey::USERWORKLNG, v);
}
std::string VYNStorage::userWorkAddress() const {
    return text(VYNStorageKey::USERWORK_ADDR);
}
void VYNStorage::setUserWorkAddress(std::string_view v) {
    setText(VYNStorageKey::USERWORK_ADDR, v);
}
std::string VYNStorage::userCarType() const {
    return text(VYNStorageKey::USERCARTYPE);
}
void VYNStorage::setUserCarType(std::string_view v) {
    setText(VYNStorageKey::USERCARTYPE, v);
}
std::string VYNStorage::userCarName() const {
    return text(VYNStorageKey::USERCARNAME);
}
void VYNStorage::setUserCarName(std::string_view v) {
    setText(VYNStorageKey::USERCARNAME, v);
}
std::string VYNStorage::tripSessionId() const {
    return text(VYNStorageKey::TRIP_SESSION_ID);
}
void VYNStorage::setTripSessionId(std::string_view v) {
    setText(VYNStorageKey::TRIP_SESSION_ID, v);
}
bool VYNStorage::onboarding_done() const {
    return flag(VYNStorageKey::ONBOARDING_DONE);
}
void VYNStorage::setOnboarding_done(bool v) {
    setFlag(VYNStorageKey::ONBOARDING_DONE, v);
}
std::string VYNStorage::userId() const {
    return text(VYNStorageKey::USER_ID);
}
void VYNStorage::setUserId(std::string_view v) {
    setText(VYNStorageKey::USER_ID, v);
}
std::string VYNStorage::phoneNumber() const {
    return text(VYNStorageKey::PHONE_NUMBER);
}
void VYNStorage::setPhoneNumber(std::string_view v) {
    setText(VYNStorageKey::PHONE_NUMBER, v);
}
std::string VYNStorage::merchantId() const {
    return text(VYNStorageKey::MERCHANT_ID);
}
void VYNStorage::setMerchantId(std::string_view v) {
    setText(VYNStorageKey::MERCHANT_ID, v);
}
std::string VYNStorage::merchantUserToken() const {
    return credential(VYNStorageKey::MERCHANT_USER_TOKEN);
}
bool VYNStorage::setMerchantUserToken(std::string_view v) {
    return setCredential(VYNStorageKey::MERCHANT_USER_TOKEN, v);
}

// A coordinate never set reads 0 and fails the test: a car type with latitude 12.9 and no
// longitude gives false. The work place and the addresses play no part.
bool VYNStorage::isUserDataStored() const {
    return !userCarType().empty() && userHomeLat() > 0 && userHomeLng() > 0;
}

}  // namespace vyn
