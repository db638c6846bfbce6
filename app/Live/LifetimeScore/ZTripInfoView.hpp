#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// The trip-performance box of the lifetime header: the white value pair (distance, trips) and the caption
// under it.
class ZTripInfoView : public ZUIView {
public:
    ZTripInfoView(std::string kms, std::string trips, std::string headerText);

    const std::shared_ptr<ZUIView>& tripInfoView() const { return tripInfoView_; }
    const std::shared_ptr<ZLabel>& tripPerformanceHeaderLabel() const { return tripPerformanceHeaderLabel_; }

private:
    std::shared_ptr<ZUIView> tripInfoView_;
    std::shared_ptr<ZLabel> tripPerformanceHeaderLabel_;
};

}  // namespace vyn
