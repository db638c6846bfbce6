/*
 * Forwards the home screen calls to one VYNHomeVM, translating at the border. On the way in,
 * environments, removal reasons, parameter maps and completion handlers become the layer's own
 * types. On the way out, scores and trip data are wrapped in exported objects. The state lives in
 * the inner object, so the getters ask it again on each call.
 */
#include "vyncore/VynCoreVYNHomeVM.hpp"

#include "face/FaceEnums.hpp"
#include "face/RequiredArgument.hpp"
#include "home/VYNHomeVM.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"

namespace vyn {

VynCoreVYNHomeVM::VynCoreVYNHomeVM() : vm_(std::make_shared<VYNHomeVM>()) {}

// Absent getParameters stay absent and are not turned into an empty map, so the inner call can
// tell the two apart. The environment goes through requireArgument before it is dereferenced.
void VynCoreVYNHomeVM::fetchHomeDetailsCarEnvironment(
    const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
    const std::optional<Dictionary>& getParameters, const Dictionary& headers, bool isMock,
    CompletionHandler completionHandler) {
    vm_->fetchHomeDetails(internalOf(*requireArgument(carEnvironment)),
                          getParameters ? std::optional<ParamMap>(paramMapOf(*getParameters)) : std::nullopt,
                          paramMapOf(headers), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNHomeVM::removeTripTripId(const std::string& tripId,
                                        const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
                                        const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                        bool isMock, CompletionHandler completionHandler) {
    // enumValue returns an optional, empty for a null pointer, so dereferencing it here relies on
    // requireArgument having dealt with null first.
    vm_->removeTrip(tripId, *enumValue<TripRemovalReason>(requireArgument(tripRemovalReason)),
                    internalOf(*requireArgument(carEnvironment)), isMock,
                    internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNHomeVM::stopOngoingTripIfAnyCarEnvironment(
    const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
    CompletionHandler completionHandler) {
    vm_->stopOngoingTripIfAny(internalOf(*requireArgument(carEnvironment)), isMock,
                              internalCompletion(std::move(completionHandler)));
}

std::shared_ptr<VynCoreVYNTripScoreVO> VynCoreVYNHomeVM::tripScore() const {
    auto score = vm_->tripScore();
    // No score is passed on as null. Wrapping it would give a score object with default fields,
    // since that constructor replaces null with a default value.
    return score ? std::make_shared<VynCoreVYNTripScoreVO>(std::move(score)) : nullptr;
}

std::shared_ptr<VynCoreVYNLifetimeScoreVO> VynCoreVYNHomeVM::lifeTimeScore() const {
    auto score = vm_->lifeTimeScore();
    // Null is kept for the same reason as in tripScore().
    return score ? std::make_shared<VynCoreVYNLifetimeScoreVO>(std::move(score)) : nullptr;
}

std::shared_ptr<VynCoreKLPTripData> VynCoreVYNHomeVM::tripData() const {
    auto row = vm_->tripData();
    return row ? std::make_shared<VynCoreKLPTripData>(std::move(row)) : nullptr;
}

// Builds a new list on each call, in the inner order, so changing the result has no effect until
// it is given to setReasonList.
std::vector<std::shared_ptr<VynCoreTripRemovalReason>> VynCoreVYNHomeVM::reasonList() const {
    std::vector<std::shared_ptr<VynCoreTripRemovalReason>> reasons;
    reasons.reserve(vm_->reasonList().size());
    for (const auto reason : vm_->reasonList()) {
        // enumFace takes an optional, hence the wrapping of a reason that is present anyway.
        reasons.push_back(enumFace<VynCoreTripRemovalReason>(std::optional(reason)));
    }
    return reasons;
}

void VynCoreVYNHomeVM::setReasonList(
    const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& reasonList) {
    std::vector<TripRemovalReason> reasons;
    reasons.reserve(reasonList.size());
    for (const auto& reason : reasonList) {
        // Order and duplicates are kept: a list of A, null, B, A is stored as A, B, A.
        if (auto entry = enumValue<TripRemovalReason>(reason)) {  // a null pointer is not an element
            reasons.push_back(*entry);
        }
    }
    vm_->setReasonList(std::move(reasons));
}

}  // namespace vyn
