#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Home/Setting/Location/LocationAddress.hpp"
#include "corelocation/CLLocationCoordinate2D.hpp"
#include "vyncore/VynCoreZAddressType.hpp"

namespace vyn {

// The map location picker's data: where the map starts, which kind of place is picked, and the last
// address found when the map came to rest, reused only for exactly its own coordinate. Lookups are neither
// merged nor cancelled; their answers land in the order they arrive. Main thread only.
class SearchMapLocationVM : public std::enable_shared_from_this<SearchMapLocationVM> {
public:
    using AddressCompletion = std::function<void(const LocationAddress&)>;
    using SuccessCompletion = std::function<void(bool)>;

    SearchMapLocationVM(CLLocationCoordinate2D location, std::shared_ptr<VynCoreZAddressType> addressType);
    virtual ~SearchMapLocationVM() = default;

    const std::optional<LocationAddress>& markerAddress() const { return markerAddress_; }
    const std::shared_ptr<VynCoreZAddressType>& addressType() const { return addressType_; }
    void setAddressType(std::shared_ptr<VynCoreZAddressType> addressType) {
        addressType_ = std::move(addressType);
    }

    virtual double defaultLat() const { return inputLocation_.latitude; }
    virtual double defaultLng() const { return inputLocation_.longitude; }
    virtual std::string actionButtonText() const;

    // The address at `coordinate`: the stored one at once when it lies exactly there, else a lookup's,
    // later. Nothing is called when the lookup finds no address. Leaves the stored address alone.
    virtual void address(CLLocationCoordinate2D coordinate, AddressCompletion completion);
    // As address(), then stores the answer and reports true; reports false when no address was found.
    virtual void updateLocationText(CLLocationCoordinate2D coordinate, SuccessCompletion success);
    // The stored address's complete text; empty while there is none.
    virtual std::string completeAddress() const;

private:
    // Answers with the address, or nothing when none was found.
    void lookUp(CLLocationCoordinate2D coordinate,
                std::function<void(std::optional<LocationAddress>)> answer);

    std::optional<LocationAddress> markerAddress_;
    CLLocationCoordinate2D inputLocation_;
    std::shared_ptr<VynCoreZAddressType> addressType_;
};

}  // namespace vyn
