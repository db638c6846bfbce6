/*
 * Models each server call as an enum entry that supplies both its path and its HTTP method, so
 * request code can work through the VynCoreVYNBaseEndPoint interface without knowing which call it
 * holds. Entries come from the static accessors or from values(); outside code cannot construct
 * its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreVYNBaseEndPoint.hpp"
#include "vyncore/VynCoreVYNHttpMethod.hpp"

namespace vyn {

// The scoring server's seventeen endpoints.
class VynCoreVYNEndPoint final : public VynCoreEnumBase, public VynCoreVYNBaseEndPoint {
    // Private tag that guards the public constructor. Its explicit default constructor also stops
    // a caller from passing a bare {} in its place.
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNEndPoint> validate();
    static std::shared_ptr<VynCoreVYNEndPoint> phonecountries();
    static std::shared_ptr<VynCoreVYNEndPoint> requestotp();
    static std::shared_ptr<VynCoreVYNEndPoint> verifyotp();
    static std::shared_ptr<VynCoreVYNEndPoint> signup();
    static std::shared_ptr<VynCoreVYNEndPoint> login();
    static std::shared_ptr<VynCoreVYNEndPoint> trips();
    static std::shared_ptr<VynCoreVYNEndPoint> tripalerts();
    static std::shared_ptr<VynCoreVYNEndPoint> home();
    static std::shared_ptr<VynCoreVYNEndPoint> uploadTripData();
    static std::shared_ptr<VynCoreVYNEndPoint> vehicles();
    static std::shared_ptr<VynCoreVYNEndPoint> updateVehicleDetails();
    static std::shared_ptr<VynCoreVYNEndPoint> removeTrip();
    static std::shared_ptr<VynCoreVYNEndPoint> getSettings();
    static std::shared_ptr<VynCoreVYNEndPoint> updateSettings();
    static std::shared_ptr<VynCoreVYNEndPoint> stopTrip();
    static std::shared_ptr<VynCoreVYNEndPoint> validateMerchantUserToken();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNEndPoint>> values();
    // The endpoint's path; `data` is the trip id of the two endpoints that embed one.
    std::string urlData(const std::string& data = {}) const override;
    std::shared_ptr<VynCoreVYNHttpMethod> zHttpMethod() const override;

    // Public because std::make_shared cannot reach a private constructor; the Entry argument keeps
    // creation inside the class.
    VynCoreVYNEndPoint(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    // Returns a reference, so the list must outlive the call, whereas values() returns a separate
    // vector that callers may change freely.
    static const std::vector<std::shared_ptr<VynCoreVYNEndPoint>>& entries();
};

}  // namespace vyn
