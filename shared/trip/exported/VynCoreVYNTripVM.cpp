/*
 * Forwards trip fetching, removal and row list access to one shared internal view model,
 * converting environments, reasons and handlers on the way in. The row list is read from and
 * written to vm_, with no copy kept here.
 */
#include "vyncore/VynCoreVYNTripVM.hpp"

#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/VYNTripVM.hpp"

namespace vyn {

VynCoreVYNTripVM::VynCoreVYNTripVM() : vm_(std::make_shared<VYNTripVM>()) {}

void VynCoreVYNTripVM::fetchListCarEnvironment(const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                               CompletionHandler completionHandler) {
    vm_->fetchList(internalOf(carEnvironment), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripVM::removeTripTripId(const std::string& tripId,
                                        const VynCoreTripRemovalReason& tripRemovalReason,
                                        const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                        CompletionHandler completionHandler) {
    // The cast needs each enumerator's numeric value to equal its ordinal: ordinal 1 selects the
    // enumerator whose value is 1, so explicit values in the internal enum could select another
    // reason.
    vm_->removeTrip(tripId, static_cast<TripRemovalReason>(tripRemovalReason.ordinal()),
                    internalOf(carEnvironment), isMock, internalCompletion(std::move(completionHandler)));
}

std::shared_ptr<VynCoreMutableArray<VynCoreKLPTripData>> VynCoreVYNTripVM::listData() const {
    // A new array object is made per call, so two results differ by pointer.
    return std::make_shared<VynCoreMutableArray<VynCoreKLPTripData>>(vm_->listData());
}

void VynCoreVYNTripVM::setListData(const VynCoreMutableArray<VynCoreKLPTripData>& listData) {
    vm_->setListData(listData.storage());
}

}  // namespace vyn
