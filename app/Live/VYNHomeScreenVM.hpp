#pragma once

#include <functional>
#include <memory>

#include "UIKit/ErrorView/ZError.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"

namespace vyn {

// The home screen's view model, as far as start-up and trip sensing need it: the home data fetch, the
// analytics set-up, the upload timer and the home region. Main thread only.
class VYNHomeScreenVM {
public:
    using Completion = std::function<void(std::shared_ptr<ZError>)>;

    VYNHomeScreenVM();

    // Fetches the home reply; the completion runs with nullptr or the failure as a ZError.
    void fetchData(Completion completion);
    // Restarts the upload timer.
    void startUploader();
    void setupSegmentsSDK();
    // Unless a trip is in session: registers the home region around the phone's last known position, with
    // location updates on for that moment only.
    void registerHomeRegion();

    const std::shared_ptr<VynCoreVYNHomeVM>& homeVM() const { return homeVM_; }

private:
    std::shared_ptr<VynCoreVYNHomeVM> homeVM_;
};

}  // namespace vyn
