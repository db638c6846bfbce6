/*
 * Adapts a ZError to what the error view displays, and builds the two records used for empty
 * lists. Texts are read from the record at each call, so setError takes effect on the next read.
 */
#include "Trip/VYNTripErrorVM.hpp"

#include "UIKit/Helper/ImageConfig.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

// The error must not be null: title, subTitle and image dereference it unchecked.
VYNTripErrorVM::VYNTripErrorVM(std::shared_ptr<ZError> error) : error_(std::move(error)) {}

std::string VYNTripErrorVM::title() const {
    return error_->title();
}

std::string VYNTripErrorVM::subTitle() const {
    return error_->message();
}

std::shared_ptr<UIImage> VYNTripErrorVM::image() const {
    // Every code but noInternet, the empty-list codes included, gets the server-error picture.
    return error_->code() == RUKErrorCode::noInternet ? ImageConfig::noInternetError()
                                                      : ImageConfig::serverError();
}

std::string VYNTripErrorVM::actionText() const {
    return zLocalized(ZLocalizable::retry);
}

std::shared_ptr<ZError> tripsEmptyView() {
    return std::make_shared<ZError>(zLocalized(ZLocalizable::emptyList),
                                    zLocalized(ZLocalizable::tripListEmptyDesc), RUKErrorCode::tripEmpty);
}

std::shared_ptr<ZError> alertsEmptyView() {
    return std::make_shared<ZError>(zLocalized(ZLocalizable::emptyList),
                                    zLocalized(ZLocalizable::tripAlertEmptyDesc),
                                    RUKErrorCode::tripAlertEmpty);
}

}  // namespace vyn
