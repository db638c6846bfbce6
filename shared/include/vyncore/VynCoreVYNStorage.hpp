#pragma once

#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The persistent login, merchant, trip-session and settings values. Stateless: make one for every read or
// write; every instance sees the same store at once. A getter never returns nothing: absent texts read empty,
// flags false, numbers 0. The two tokens (auth, merchant user) are kept in the credential store. Main thread.
class VynCoreVYNStorage final : public VynCoreBase {
public:
    VynCoreVYNStorage() = default;

    std::string authToken() const;
    void setAuthToken(const std::string& value);
    bool isLoggedIn() const;
    void setIsLoggedIn(bool value);
    double userHomeLat() const;
    void setUserHomeLat(double value);
    double userHomeLng() const;
    void setUserHomeLng(double value);
    std::string userHomeAddress() const;
    void setUserHomeAddress(const std::string& value);
    double userWorkLat() const;
    void setUserWorkLat(double value);
    double userWorkLng() const;
    void setUserWorkLng(double value);
    std::string userWorkAddress() const;
    void setUserWorkAddress(const std::string& value);
    std::string userCarType() const;
    void setUserCarType(const std::string& value);
    std::string userCarName() const;
    void setUserCarName(const std::string& value);
    std::string tripSessionId() const;
    void setTripSessionId(const std::string& value);
    bool onboarding_done() const;
    void setOnboarding_done(bool value);
    std::string userId() const;
    void setUserId(const std::string& value);
    std::string phoneNumber() const;
    void setPhoneNumber(const std::string& value);
    std::string merchantId() const;
    void setMerchantId(const std::string& value);
    std::string merchantUserToken() const;
    void setMerchantUserToken(const std::string& value);
    // A car type, and a home latitude and longitude both above 0.
    bool isUserDataStored() const;
};

}  // namespace vyn
