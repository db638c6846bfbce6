#pragma once

#include <string>
#include <string_view>

#include "VYNStorageKey.hpp"

namespace vyn {

// Stateless accessor of the values that outlive the process. Every instance reads and writes the same store
// (the module's `sharedPreference`), so make one wherever it is needed. Absent texts read as the empty text,
// flags as false, numbers as 0; every write is stored unchanged, empty texts, false and 0 included.
//
// The two credentials, `authToken` and `merchantUserToken`, live in the secure credential store under their
// key texts. A value an earlier version left under the same key in the user defaults is moved to the
// credential store (and removed from the defaults) when it is first read.
//
// Main thread only.
class VYNStorage {
public:
    using VYNStorageKey = vyn::VYNStorageKey;

    std::string authToken() const;
    // The two credential setters say whether the credential store took the value; when it did not, the
    // stored value is the one before.
    bool setAuthToken(std::string_view value);
    bool isLoggedIn() const;
    void setIsLoggedIn(bool value);
    double userHomeLat() const;
    void setUserHomeLat(double value);
    double userHomeLng() const;
    void setUserHomeLng(double value);
    std::string userHomeAddress() const;
    void setUserHomeAddress(std::string_view value);
    double userWorkLat() const;
    void setUserWorkLat(double value);
    double userWorkLng() const;
    void setUserWorkLng(double value);
    std::string userWorkAddress() const;
    void setUserWorkAddress(std::string_view value);
    std::string userCarType() const;
    void setUserCarType(std::string_view value);
    std::string userCarName() const;
    void setUserCarName(std::string_view value);
    std::string tripSessionId() const;
    void setTripSessionId(std::string_view value);
    bool onboarding_done() const;
    void setOnboarding_done(bool value);
    std::string userId() const;
    void setUserId(std::string_view value);
    std::string phoneNumber() const;
    void setPhoneNumber(std::string_view value);
    std::string merchantId() const;
    void setMerchantId(std::string_view value);
    std::string merchantUserToken() const;
    bool setMerchantUserToken(std::string_view value);

    // A car type, and a home latitude and longitude both above 0.
    bool isUserDataStored() const;

    // The credential store's service name of the two credential items.
    static constexpr std::string_view kCredentialService = "vyn.credentials";

private:
    static std::string text(VYNStorageKey key);
    static void setText(VYNStorageKey key, std::string_view value);
    static bool flag(VYNStorageKey key);
    static void setFlag(VYNStorageKey key, bool value);
    static double number(VYNStorageKey key);
    static void setNumber(VYNStorageKey key, double value);
    static std::string credential(VYNStorageKey key);
    static bool setCredential(VYNStorageKey key, std::string_view value);
};

}  // namespace vyn
