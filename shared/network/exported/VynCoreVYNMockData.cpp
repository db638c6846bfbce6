/*
 * Fills the exported mock data by moving the five canned texts out of a temporary internal object,
 * which spares a second copy.
 */
#include "vyncore/VynCoreVYNMockData.hpp"

#include "network/mock/VYNMockData.hpp"

namespace vyn {

VynCoreVYNMockData::VynCoreVYNMockData() {
    VYNMockData canned;
    tripListJson_ = std::move(canned.tripListJson);
    tripAlertsListJson_ = std::move(canned.tripAlertsListJson);
    homeData_ = std::move(canned.homeData);
    settings_ = std::move(canned.settings);
    validateMerchantUserToken_ = std::move(canned.validateMerchantUserToken);
}

}  // namespace vyn
