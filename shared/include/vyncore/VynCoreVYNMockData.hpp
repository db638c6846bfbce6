/*
 * Holds sample server replies as plain mutable strings, one per kind of reply, each read and
 * replaced through its own accessor pair. Nothing here parses or checks a text, so a setter
 * accepts malformed or empty input as it is.
 */
#pragma once

#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The five canned reply texts. Changing one changes this object only, never what mock mode answers.
class VynCoreVYNMockData final : public VynCoreBase {
public:
    VynCoreVYNMockData();

    // The reference points into this object: it must not outlive it, and a later set shows through
    // it. Copy the text to keep it.
    const std::string& tripListJson() const { return tripListJson_; }
    void setTripListJson(std::string text) { tripListJson_ = std::move(text); }
    const std::string& tripAlertsListJson() const { return tripAlertsListJson_; }
    void setTripAlertsListJson(std::string text) { tripAlertsListJson_ = std::move(text); }
    const std::string& homeData() const { return homeData_; }
    void setHomeData(std::string text) { homeData_ = std::move(text); }
    const std::string& settings() const { return settings_; }
    void setSettings(std::string text) { settings_ = std::move(text); }
    const std::string& validateMerchantUserToken() const { return validateMerchantUserToken_; }
    void setValidateMerchantUserToken(std::string text) { validateMerchantUserToken_ = std::move(text); }

private:
    std::string tripListJson_;
    std::string tripAlertsListJson_;
    std::string homeData_;
    std::string settings_;
    std::string validateMerchantUserToken_;
};

}  // namespace vyn
