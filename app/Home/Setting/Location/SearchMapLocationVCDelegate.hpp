#pragma once

#include <memory>

#include "Home/Setting/Location/LocationAddress.hpp"
#include "vyncore/VynCoreZAddressType.hpp"

namespace vyn {

class SearchMapLocationVC;

// Whoever opened the map location picker: receives the confirmed address and the kind of place it was
// opened for, and closes the picker. Held weakly.
class SearchMapLocationVCDelegate {
public:
    virtual ~SearchMapLocationVCDelegate() = default;
    virtual void searchMapLocationVC(SearchMapLocationVC& picker, const LocationAddress& didSelectAddress,
                                     const std::shared_ptr<VynCoreZAddressType>& addressType) = 0;
};

}  // namespace vyn
