/*
 * Keeps the last home reply and serves parts of it to the screens. A fetch replaces the whole
 * reply object and never edits it, so blocks handed out earlier stay valid and keep showing the
 * old reply. Removal and stop calls pass straight through to the API object and do not refetch.
 */
#include "home/VYNHomeVM.hpp"

namespace vyn {

void VYNHomeVM::fetchHomeDetails(VYNEnvironment carEnvironment, std::optional<ParamMap> getParameters,
                                 ParamMap headers, bool isMock, ErrorCompletion completionHandler) {
    // `self` keeps this object alive until the reply arrives; shared_from_this() needs an existing
    // shared_ptr owner. With two fetches in flight, the one that completes last decides the kept
    // reply.
    homeAPIVM_.fetchHomeDetails(
        carEnvironment, isMock, std::move(getParameters), std::move(headers),
        [self = shared_from_this(), completion = std::move(completionHandler)](
            std::optional<VYNHomeVO> reply, std::optional<VYNError> error) {
            self->homeVO_ = reply ? std::make_shared<const VYNHomeVO>(std::move(*reply)) : nullptr;
            // An empty completion is allowed: the reply is stored all the same.
            if (completion) {
                completion(std::move(error));
            }
        });
}

void VYNHomeVM::removeTrip(std::string tripId, TripRemovalReason tripRemovalReason,
                           VYNEnvironment carEnvironment, bool isMock,
                           ErrorCompletion completionHandler) const {
    homeAPIVM_.removeTrip(std::move(tripId), tripRemovalReason, carEnvironment, isMock,
                          std::move(completionHandler));
}

void VYNHomeVM::stopOngoingTripIfAny(VYNEnvironment carEnvironment, bool isMock,
                                     ErrorCompletion completionHandler) const {
    homeAPIVM_.stopOngoingTripIfAny(carEnvironment, isMock, std::move(completionHandler));
}

std::shared_ptr<const VYNTripScoreVO> VYNHomeVM::tripScore() const {
    if (!homeVO_ || !homeVO_->tripScore) {
        return nullptr;
    }
    // Points at the block but shares ownership of the whole reply, so holding the score keeps the
    // reply alive without a copy.
    return {homeVO_, &*homeVO_->tripScore};
}

std::shared_ptr<const VYNLifetimeScoreVO> VYNHomeVM::lifeTimeScore() const {
    if (!homeVO_ || !homeVO_->lifetimeScore) {
        return nullptr;
    }
    return {homeVO_, &*homeVO_->lifetimeScore};
}

std::shared_ptr<KLPTripData> VYNHomeVM::tripData() const {
    // Holding `score` also holds the reply while the row is built from it.
    const auto score = tripScore();
    if (!score || !score->tripInfo) {
        return nullptr;
    }
    return std::make_shared<KLPTripData>(*score->tripInfo);
}

// Filters the full enumeration, so a reason added there is offered too unless it is excluded here.
// The enumeration's order is kept.
std::vector<TripRemovalReason> VYNHomeVM::offeredReasons() {
    std::vector<TripRemovalReason> offered;
    for (const auto reason : values<TripRemovalReason>()) {
        if (reason != TripRemovalReason::APP_DETECTED_FALSE_TRIP) {
            offered.push_back(reason);
        }
    }
    return offered;
}

}  // namespace vyn
