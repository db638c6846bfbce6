#pragma once

#include <string>

namespace vyn {

// The five canned reply texts of mock mode, one field each. A fresh object holds the canned texts; changing a
// field changes that object only, never what mock mode answers.
struct VYNMockData {
    VYNMockData();

    std::string tripListJson;
    std::string tripAlertsListJson;
    std::string homeData;
    std::string settings;
    std::string validateMerchantUserToken;
};

}  // namespace vyn
