/*
 * Gives the exported interface access to the stored user, trip and merchant settings. Every getter
 * and setter makes a temporary VYNStorage and forwards one call to it, so this object keeps no
 * copy of a value and has nothing to refresh or flush. Each setting is read and written by a call
 * of its own; nothing here groups several into one step.
 */
#include "vyncore/VynCoreVYNStorage.hpp"

#include "VYNStorage.hpp"

namespace vyn {

std::string VynCoreVYNStorage::authToken() const {
    return VYNStorage().authToken();
}

// Returns nothing, like the other setters, so a caller that must know whether the value was kept
// has to read it back.
void VynCoreVYNStorage::setAuthToken(const std::string& value) {
    VYNStorage().setAuthToken(value);
}

bool VynCoreVYNStorage::isLoggedIn() const {
    return VYNStorage().isLoggedIn();
}

// Forwards the flag alone; this wrapper does not set or clear the auth token along with it.
void VynCoreVYNStorage::setIsLoggedIn(bool value) {
    VYNStorage().setIsLoggedIn(value);
}

double VynCoreVYNStorage::userHomeLat() const {
    return VYNStorage().userHomeLat();
}

// Latitude, longitude and address of the home take three separate calls, so a reader that comes
// between them can see a new latitude with the old longitude.
void VynCoreVYNStorage::setUserHomeLat(double value) {
    VYNStorage().setUserHomeLat(value);
}

double VynCoreVYNStorage::userHomeLng() const {
    return VYNStorage().userHomeLng();
}

void VynCoreVYNStorage::setUserHomeLng(double value) {
    VYNStorage().setUserHomeLng(value);
}

std::string VynCoreVYNStorage::userHomeAddress() const {
    return VYNStorage().userHomeAddress();
}

void VynCoreVYNStorage::setUserHomeAddress(const std::string& value) {
    VYNStorage().setUserHomeAddress(value);
}

double VynCoreVYNStorage::userWorkLat() const {
    return VYNStorage().userWorkLat();
}

// As with the home, the work position is complete only after the latitude, longitude and address
// setters have all run.
void VynCoreVYNStorage::setUserWorkLat(double value) {
    VYNStorage().setUserWorkLat(value);
}

double VynCoreVYNStorage::userWorkLng() const {
    return VYNStorage().userWorkLng();
}

void VynCoreVYNStorage::setUserWorkLng(double value) {
    VYNStorage().setUserWorkLng(value);
}

std::string VynCoreVYNStorage::userWorkAddress() const {
    return VYNStorage().userWorkAddress();
}

void VynCoreVYNStorage::setUserWorkAddress(const std::string& value) {
    VYNStorage().setUserWorkAddress(value);
}

std::string VynCoreVYNStorage::userCarType() const {
    return VYNStorage().userCarType();
}

void VynCoreVYNStorage::setUserCarType(const std::string& value) {
    VYNStorage().setUserCarType(value);
}

std::string VynCoreVYNStorage::userCarName() const {
    return VYNStorage().userCarName();
}

void VynCoreVYNStorage::setUserCarName(const std::string& value) {
    VYNStorage().setUserCarName(value);
}

std::string VynCoreVYNStorage::tripSessionId() const {
    return VYNStorage().tripSessionId();
}

void VynCoreVYNStorage::setTripSessionId(const std::string& value) {
    VYNStorage().setTripSessionId(value);
}

bool VynCoreVYNStorage::onboarding_done() const {
    return VYNStorage().onboarding_done();
}

void VynCoreVYNStorage::setOnboarding_done(bool value) {
    VYNStorage().setOnboarding_done(value);
}

std::string VynCoreVYNStorage::userId() const {
    return VYNStorage().userId();
}

void VynCoreVYNStorage::setUserId(const std::string& value) {
    VYNStorage().setUserId(value);
}

std::string VynCoreVYNStorage::phoneNumber() const {
    return VYNStorage().phoneNumber();
}

void VynCoreVYNStorage::setPhoneNumber(const std::string& value) {
    VYNStorage().setPhoneNumber(value);
}

std::string VynCoreVYNStorage::merchantId() const {
    return VYNStorage().merchantId();
}

void VynCoreVYNStorage::setMerchantId(const std::string& value) {
    VYNStorage().setMerchantId(value);
}

std::string VynCoreVYNStorage::merchantUserToken() const {
    return VYNStorage().merchantUserToken();
}

void VynCoreVYNStorage::setMerchantUserToken(const std::string& value) {
    VYNStorage().setMerchantUserToken(value);
}

// Has no setter here: the answer comes from VYNStorage's own check.
bool VynCoreVYNStorage::isUserDataStored() const {
    return VYNStorage().isUserDataStored();
}

}  // namespace vyn
