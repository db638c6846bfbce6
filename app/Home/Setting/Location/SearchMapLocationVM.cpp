/*
 * Turns map coordinates into addresses through one private lookup behind two entry points.
 * address() merely passes the result on, while updateLocationText() also stores it, and
 * completeAddress() reads that stored value. A confirm at the spot last stored is therefore
 * answered without a second geocoding request.
 */
#include "Home/Setting/Location/SearchMapLocationVM.hpp"

#include "Home/Setting/View/ZMapView.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

SearchMapLocationVM::SearchMapLocationVM(CLLocationCoordinate2D location,
                                         std::shared_ptr<VynCoreZAddressType> addressType)
    : inputLocation_(location), addressType_(std::move(addressType)) {}

std::string SearchMapLocationVM::actionButtonText() const {
    return zLocalized(ZLocalizable::confirmPickupLoc);
}

void SearchMapLocationVM::lookUp(CLLocationCoordinate2D coordinate,
                                 std::function<void(std::optional<LocationAddress>)> answer) {
    if (markerAddress_) {
        // Exact equality on purpose: only the stored address's own coordinate may reuse it.
        if (const auto stored = markerAddress_->coreLocation();
            stored && stored->coordinate() == coordinate) {
            // Answers before lookUp returns, and passes a copy, so updateLocationText can move its
            // result back into the stored address.
            answer(markerAddress_);
            return;
        }
    }
    ZMapView::reverseGeocodeCoordinate(
        coordinate, [answer = std::move(answer)](std::optional<GMSAddress> found, std::optional<GMSError>) {
            answer(found ? std::optional<LocationAddress>(LocationAddress(*found)) : std::nullopt);
        });
}

void SearchMapLocationVM::address(CLLocationCoordinate2D coordinate, AddressCompletion completion) {
    // The view model is not captured, so this answer arrives even if the view model is gone by
    // then.
    lookUp(coordinate, [completion = std::move(completion)](std::optional<LocationAddress> found) {
        if (found) {
            completion(*found);
        }
    });
}

void SearchMapLocationVM::updateLocationText(CLLocationCoordinate2D coordinate, SuccessCompletion success) {
    std::weak_ptr<SearchMapLocationVM> weakSelf = weak_from_this();
    lookUp(coordinate, [weakSelf, success = std::move(success)](std::optional<LocationAddress> found) {
        // Once the view model is gone, the success callback is not called at all.
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        const bool answered = found.has_value();
        // A failed lookup keeps the previous address, so completeAddress still returns that older
        // text.
        if (answered) {
            self->markerAddress_ = std::move(found);
        }
        success(answered);
    });
}

std::string SearchMapLocationVM::completeAddress() const {
    return markerAddress_ ? markerAddress_->completeAddress() : "";
}

}  // namespace vyn
