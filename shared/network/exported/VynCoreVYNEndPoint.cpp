/*
 * Presents the endpoint enum to the host as shared objects, one per entry. The list is built once
 * from allEndPoints, and each named accessor picks its object by a fixed position. Calls on an
 * object go the other way: its ordinal is cast back to the internal enum, whose functions give the
 * answer. Position, ordinal and enum value therefore have to agree.
 */
#include "vyncore/VynCoreVYNEndPoint.hpp"

#include "face/EnumFaceEntries.hpp"
#include "network/endpoint/VYNEndPoint.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNEndPoint>>& VynCoreVYNEndPoint::entries() {
    static const auto all =
        makeEnumFaceEntries<VynCoreVYNEndPoint>(allEndPoints(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNEndPoint>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

// The index in this and the following accessors is the entry's place in the enum: VALIDATE is 0,
// TRIPALERTS 7 and VALIDATE_MERCHANT_USER_TOKEN 16. Inserting an entry in the middle shifts every
// index after it.
std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::validate() {
    return entries()[0];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::phonecountries() {
    return entries()[1];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::requestotp() {
    return entries()[2];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::verifyotp() {
    return entries()[3];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::signup() {
    return entries()[4];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::login() {
    return entries()[5];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::trips() {
    return entries()[6];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::tripalerts() {
    return entries()[7];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::home() {
    return entries()[8];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::uploadTripData() {
    return entries()[9];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::vehicles() {
    return entries()[10];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::updateVehicleDetails() {
    return entries()[11];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::removeTrip() {
    return entries()[12];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::getSettings() {
    return entries()[13];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::updateSettings() {
    return entries()[14];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::stopTrip() {
    return entries()[15];
}

std::shared_ptr<VynCoreVYNEndPoint> VynCoreVYNEndPoint::validateMerchantUserToken() {
    return entries()[16];
}

// Returns a copy of the list, so a caller may change its vector; the objects in it stay shared.
std::vector<std::shared_ptr<VynCoreVYNEndPoint>> VynCoreVYNEndPoint::values() {
    return entries();
}

std::string VynCoreVYNEndPoint::urlData(const std::string& data) const {
    return url(static_cast<VYNEndPoint>(ordinal()), data);
}

std::shared_ptr<VynCoreVYNHttpMethod> VynCoreVYNEndPoint::zHttpMethod() const {
    // The method's enum value is its index in the method list: REMOVE_TRIP gives ZDELETE, value 3,
    // hence the zdelete object. The prefix is needed because this member hides the free function
    // of the same name.
    return VynCoreVYNHttpMethod::values()[static_cast<std::size_t>(
        vyn::zHttpMethod(static_cast<VYNEndPoint>(ordinal())))];
}

}  // namespace vyn
