/*
 * Turns a tap on the header's second line into a delegate call, if the weakly held delegate still
 * exists.
 */
#include "LoginAndSignup/LoginHeaderView.hpp"

#include "UIKit/Labels/ZLabel.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

LoginHeaderView::LoginHeaderView() : CarBookingStatusHeaderView(ZConstants::Padding::k0) {
    // UIKit labels ignore touches by default, so the recognizer needs this.
    subHeaderLabel()->setUserInteractionEnabled(true);
    subHeaderLabel()->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &LoginHeaderView::attributedLabelTapped));
}

void LoginHeaderView::attributedLabelTapped() {
    if (const auto listener = delegate()) {
        listener->headerView(*this, true);
    }
}

}  // namespace vyn
