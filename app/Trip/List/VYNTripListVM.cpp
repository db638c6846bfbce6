/*
 * Forwards the fetch to the shared-logic view model and reads rows straight from its list. Nothing
 * is cached here, so an index path holds only for the list as it stands at that moment.
 */
#include "Trip/List/VYNTripListVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "vyncore/VynCoreVYNTripVM.hpp"

namespace vyn {

VYNTripListVM::VYNTripListVM() : vm_(std::make_shared<VynCoreVYNTripVM>()) {}

void VYNTripListVM::fetchTripList(Completion completion) {
    vm_->fetchListCarEnvironment(
        *VYNApp::baseEnv(), false,
        [completion = std::move(completion)](std::shared_ptr<VynCoreVYNError> error) {
            // Each failure becomes a new ZError, to which the caller can attach its own action.
            completion(error ? std::make_shared<ZError>(*error) : nullptr);
        });
}

std::string VYNTripListVM::navBarTitle() const {
    return zLocalized(ZLocalizable::allTrips);
}

int VYNTripListVM::numberOfRowsInSection(int /*section*/) const {
    return static_cast<int>(vm_->listData()->count());
}

// The section is ignored; the row must be below numberOfRowsInSection.
std::shared_ptr<VynCoreKLPTripData> VYNTripListVM::dataForIndexPath(const IndexPath& indexPath) const {
    return vm_->listData()->objectAtIndex(static_cast<std::size_t>(indexPath.row));
}

}  // namespace vyn
