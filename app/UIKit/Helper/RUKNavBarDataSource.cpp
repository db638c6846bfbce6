/*
 * Builds the buttons and labels of a navigation bar and routes the taps. A bar item decides the
 * button, its side and its leading offset; the tap comes back to this object, which runs the
 * action stored through updateAction(). Actions are read at tap time, so they may be set or
 * replaced after the button exists. Only the back action has a default, which leaves the
 * presenting screen; the right-hand items run no action until one is set.
 */
#include "UIKit/Helper/RUKNavBarDataSource.hpp"

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

namespace {

// Right-hand items would fall to normal as well, but both callers deal with them first, so the
// default serves the remaining back items.
ZNavBarBackButtonType backTypeOf(RUKNavBarItem item) {
    switch (item) {
        case RUKNavBarItem::backDark:
            return ZNavBarBackButtonType::dark;
        case RUKNavBarItem::backLight:
            return ZNavBarBackButtonType::light;
        case RUKNavBarItem::backPresented:
            return ZNavBarBackButtonType::presented;
        case RUKNavBarItem::backPresentedDark:
            return ZNavBarBackButtonType::presentedLight;
        case RUKNavBarItem::settings:
            return ZNavBarBackButtonType::settings;
        default:
            return ZNavBarBackButtonType::normal;
    }
}

// Must name the same items as the cases of button() that build right-hand buttons; one missing
// here would be aligned left and measured as a back button.
bool isRightItem(RUKNavBarItem item) {
    return item == RUKNavBarItem::intro || item == RUKNavBarItem::alertMap ||
           item == RUKNavBarItem::alertList;
}

// A copy runs, so an action may replace itself while it runs.
void runOr(RUKNavBarDataSource::Action action, const std::function<void()>& fallback) {
    if (action) {
        action();
    } else if (fallback) {
        fallback();
    }
}

}  // namespace

// shared_from_this() needs a presenter already owned by a shared_ptr, so this object can't be
// created inside the presenter's constructor.
RUKNavBarDataSource::RUKNavBarDataSource(ZBaseViewController& presenter)
    : presenter_(std::static_pointer_cast<ZBaseViewController>(presenter.shared_from_this())) {}

std::shared_ptr<UIButton> RUKNavBarDataSource::button(RUKNavBarItem item) {
    switch (item) {
        case RUKNavBarItem::intro:
            return introButton(ZNavBarRightButtonType::dark);
        case RUKNavBarItem::alertMap:
            return alertMapButton(ZNavBarRightButtonType::dark);
        case RUKNavBarItem::alertList:
            return makeAlertListButton(ZNavBarRightButtonType::dark);
        default:
            return backButton(backTypeOf(item));
    }
}

CGFloat RUKNavBarDataSource::leadingConstantForNavBarButton(RUKNavBarItem item) const {
    // Settings is a left item built as a back button, yet it takes offset 0 instead of
    // ZNavBarBackButton's constant.
    if (isRightItem(item) || item == RUKNavBarItem::settings) {
        return 0;
    }
    return ZNavBarBackButton::leadingConstant(backTypeOf(item));
}

ZNavBarItemAlignment RUKNavBarDataSource::alignment(RUKNavBarItem item) const {
    return isRightItem(item) ? ZNavBarItemAlignment::right : ZNavBarItemAlignment::left;
}

void RUKNavBarDataSource::updateAction(RUKNavBarItem item, Action action) {
    switch (item) {
        case RUKNavBarItem::intro:
            handleIntro_ = std::move(action);
            break;
        case RUKNavBarItem::alertMap:
            handleMap_ = std::move(action);
            break;
        case RUKNavBarItem::alertList:
            handleList_ = std::move(action);
            break;
        default:
            // The left items share one slot: an action set for settings also replaces the one set
            // for backDark. Storing an empty action brings the default back.
            handleBack_ = std::move(action);
            break;
    }
}

std::shared_ptr<ZLabel> RUKNavBarDataSource::titleLabel() const {
    // By ZFont's table the title is 18-point semi-bold, against the 12-point regular of the
    // subtitle's caption style.
    return std::make_shared<ZLabel>(ZFontType::subHead, ZLabelColor::inverse());
}

std::shared_ptr<ZLabel> RUKNavBarDataSource::subTitleLabel() const {
    return std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::inverse());
}

std::shared_ptr<UIButton> RUKNavBarDataSource::backButton(ZNavBarBackButtonType type) {
    auto button = std::make_shared<ZNavBarBackButton>(type);
    button->addTarget(this, &RUKNavBarDataSource::back, UIControl::Event::touchUpInside);
    return button;
}

std::shared_ptr<UIButton> RUKNavBarDataSource::introButton(ZNavBarRightButtonType type) {
    auto button = std::make_shared<ZNavBarRightButton>(type);
    button->addTarget(this, &RUKNavBarDataSource::intro, UIControl::Event::touchUpInside);
    button->setData(ZIcon::eyeOpen, "Intro");
    return button;
}

std::shared_ptr<UIButton> RUKNavBarDataSource::alertMapButton(ZNavBarRightButtonType type) {
    auto button = std::make_shared<ZNavBarRightButton>(type);
    button->addTarget(this, &RUKNavBarDataSource::mapOpen, UIControl::Event::touchUpInside);
    button->setData(ZIcon::location, "Map view");
    return button;
}

std::shared_ptr<UIButton> RUKNavBarDataSource::makeAlertListButton(ZNavBarRightButtonType type) {
    // Kept in a member, unlike the other buttons, because openList() relabels it. Making another
    // one moves the relabelling to the newest.
    alertListButton_ = std::make_shared<ZNavBarRightButton>(type);
    alertListButton_->addTarget(this, &RUKNavBarDataSource::openList, UIControl::Event::touchUpInside);
    alertListButton_->setData(ZIcon::table, "List view");
    return alertListButton_;
}

void RUKNavBarDataSource::defaultBack() {
    if (auto screen = presenter()) {
        handleBackOrDismiss(*screen);
    }
    // The presenter is fetched again because leaving the screen may have released it; the event is
    // then skipped.
    if (auto screen = presenter()) {
        screen->triggerBackActionEvent();
    }
}

void RUKNavBarDataSource::back() {
    // A stored action replaces the whole default, including the back event, so it has to leave the
    // screen itself if that is wanted.
    runOr(handleBack_, [this] { defaultBack(); });
}

void RUKNavBarDataSource::intro() {
    // With no fallback given, a tap before an action is stored has no effect.
    runOr(handleIntro_, nullptr);
}

void RUKNavBarDataSource::mapOpen() {
    runOr(handleMap_, nullptr);
}

void RUKNavBarDataSource::openList() {
    // The action runs before the button is relabelled, and the relabelling happens even when no
    // action is stored.
    runOr(handleList_, nullptr);
    if (alertListState_) {
        alertListButton_->setData(ZIcon::location, "Map view");
    } else {
        alertListButton_->setData(ZIcon::table, "List view");
    }
    alertListState_ = !alertListState_;
}

}  // namespace vyn
