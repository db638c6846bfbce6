#pragma once

#include <memory>

#include "UIKit/CarBookingStatusHeaderView.hpp"

namespace vyn {

class LoginHeaderView;

// Hears a tap anywhere on a login header's second line (the "edit" link of the screens that have one).
class LoginHeaderViewDelegate {
public:
    virtual ~LoginHeaderViewDelegate() = default;
    virtual void headerView(LoginHeaderView& view, bool didTapOnAttributedLabel) = 0;
};

// The title and sub-title block of a login screen, flush with the screen's stack.
class LoginHeaderView : public CarBookingStatusHeaderView {
public:
    LoginHeaderView();
    std::shared_ptr<LoginHeaderViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<LoginHeaderViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void attributedLabelTapped();
    std::weak_ptr<LoginHeaderViewDelegate> delegate_;
};

}  // namespace vyn
