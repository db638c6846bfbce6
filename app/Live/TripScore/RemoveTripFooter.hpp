#pragma once

#include <memory>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZFlatButton;

// The foot of the reasons sheet: "SAVE AND EXIT", disabled until a reason is chosen. 80 points high.
class RemoveTripFooter : public ZUIView {
public:
    RemoveTripFooter();

    void enableButton();
    void disableButton();
    const std::shared_ptr<ZFlatButton>& button() const { return button_; }

private:
    std::shared_ptr<ZFlatButton> button_;
};

}  // namespace vyn
