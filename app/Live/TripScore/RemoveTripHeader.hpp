#pragma once

#include <memory>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// The head of the reasons sheet: "Not you driving?" in green over the two-line explanation.
class RemoveTripHeader : public ZUIView {
public:
    RemoveTripHeader();

    const std::shared_ptr<ZLabel>& headerLabel() const { return headerLabel_; }
    const std::shared_ptr<ZLabel>& bodyLabel() const { return bodyLabel_; }

private:
    std::shared_ptr<ZLabel> headerLabel_;
    std::shared_ptr<ZLabel> bodyLabel_;
};

}  // namespace vyn
