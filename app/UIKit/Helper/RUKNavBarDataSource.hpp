#pragma once

#include <memory>

#include "UIKit/Buttons/ZNavBarBackButton.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/Helper/RUKNavBarItem.hpp"
#include "UIKit/NavigationBar/ZNavBarDataSource.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// The system's bar items. Five back variants, settings (a gear that behaves as back), "Intro", and the
// map/list pair of the trip-alerts screen, whose list button flips between "List view" and "Map view" on
// every tap. Without an installed action a back-like item goes back (dismissing a presented screen, popping
// a pushed one) and then fires the screen's back hook; the other items do nothing.
class RUKNavBarDataSource : public NSObject, public ZNavBarDataSource<RUKNavBarItem> {
public:
    explicit RUKNavBarDataSource(ZBaseViewController& presenter);

    std::shared_ptr<ZBaseViewController> presenter() const override { return presenter_.lock(); }
    std::shared_ptr<UIButton> button(RUKNavBarItem item) override;
    CGFloat leadingConstantForNavBarButton(RUKNavBarItem item) const override;
    ZNavBarItemAlignment alignment(RUKNavBarItem item) const override;
    void updateAction(RUKNavBarItem item, Action action) override;
    std::shared_ptr<ZLabel> titleLabel() const override;
    std::shared_ptr<ZLabel> subTitleLabel() const override;

    // The list button made last, and whether it offers "List view".
    const std::shared_ptr<ZNavBarRightButton>& alertListButton() const { return alertListButton_; }
    bool alertListState() const { return alertListState_; }

private:
    std::shared_ptr<UIButton> backButton(ZNavBarBackButtonType type);
    std::shared_ptr<UIButton> introButton(ZNavBarRightButtonType type);
    std::shared_ptr<UIButton> alertMapButton(ZNavBarRightButtonType type);
    std::shared_ptr<UIButton> makeAlertListButton(ZNavBarRightButtonType type);
    void defaultBack();
    void back();
    void intro();
    void mapOpen();
    void openList();

    std::weak_ptr<ZBaseViewController> presenter_;
    std::shared_ptr<ZNavBarRightButton> alertListButton_;
    bool alertListState_ = true;
    Action handleBack_;
    Action handleIntro_;
    Action handleList_;
    Action handleMap_;
};

}  // namespace vyn
