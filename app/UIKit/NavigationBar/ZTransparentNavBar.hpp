#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Buttons/ZNavBarBackButton.hpp"
#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/NavBarLayout.hpp"
#include "UIKit/NavigationBar/UINavigationBarExtensions.hpp"
#include "UIKit/NavigationBar/ZNavBarItemAlignment.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "material/MDCShadowElevations.hpp"
#include "material/MDCShadowLayer.hpp"
#include "uikit/UIScrollView.hpp"

namespace vyn {

// A see-through bar for content that scrolls beneath it. At rest only its buttons show; as the content
// offset grows from 80 to 100 points its grey gradient, title and subtitle fade in, and at 100 it casts the
// app-bar shadow and its back button turns white. Scrolling back to 80 hides them again and gives the back
// button its own colour back. The screen forwards its scroll events. Main thread only.
template <class DataSource>
class ZTransparentNavBar : public UINavigationBar {
public:
    using Item = typename DataSource::Item;
    using Action = std::function<void()>;

    static constexpr CGFloat fadeStart = 80;
    static constexpr CGFloat fadeEnd = 100;

    ZTransparentNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items)
        : UINavigationBar(CGRect::zero()),
          dataSource_(std::move(dataSource)),
          actionItems_(std::move(items)) {
        setup();
    }

    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UIImageView>& headerImage() const { return headerImage_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const NavBarLayout::Buttons& rightButtonsArray() const { return rightButtonsArray_; }
    const NavBarLayout::Buttons& leftButtonsArray() const { return leftButtonsArray_; }
    CGFloat lastContentOffset() const { return lastContentOffset_; }

    virtual void actionFor(Item item, Action action) { dataSource_->updateAction(item, std::move(action)); }
    virtual void removeAllButtons() { NavBarLayout::removeAllButtons(leftButtonsArray_, rightButtonsArray_); }
    // The texts, and the back button's own colour; no alpha changes.
    virtual void config(const std::string& title, const std::string& subTitle = "") {
        titleLabel_->setText(title);
        subTitleLabel_->setText(subTitle);
        restoreBackButtonColor();
    }
    virtual void configBackButton(const UIColor& color = ZIconColor::primary()) {
        if (auto back = backButton()) {
            back->setIconColor(color);
        }
    }
    // The fade. Bounces (above the top or past the end of the content) change nothing at all.
    virtual void scrollViewDidScroll(UIScrollView& scrollView) {
        const CGFloat y = scrollView.contentOffset().y;
        if (y < 0 || scrollView.contentSize().height - scrollView.frame().size.height < y) {
            return;
        }
        if (y > lastContentOffset_) {
            grow(y);
        } else if (y < lastContentOffset_) {
            shrink(y);
        }
        lastContentOffset_ = y;
        if (auto screen = dataSource_->presenter()) {
            screen->updateStatusBar();
        }
    }

    std::shared_ptr<MDCShadowLayer> shadowLayer() const {
        return std::static_pointer_cast<MDCShadowLayer>(layer());
    }
    virtual void setDefaultElevation() { setElevation(MDCShadowElevationAppBar); }
    virtual void setElevation(CGFloat elevation) { shadowLayer()->setElevation(elevation); }

    void layoutSubviews() override {
        UINavigationBar::layoutSubviews();
        NavBarLayout::paintGradient(*this, *headerImage_, ZGradientType::grey);
    }

protected:
    std::shared_ptr<CALayer> makeLayer() const override { return MDCShadowLayer::make(); }

    virtual void setup() {
        clearNavigationBar(*this);
        headerImage_ = NavBarLayout::addHeaderImage(*this);
        addButtons();
        titleLabel_ = dataSource_->titleLabel();
        addSubview(titleLabel_);
        NavBarLayout::placeTitle(*this, *titleLabel_, leftButtonsArray_, rightButtonsArray_);
        subTitleLabel_ = dataSource_->subTitleLabel();
        addSubview(subTitleLabel_);
        NavBarLayout::placeSubtitle(*this, *subTitleLabel_, *titleLabel_);
        setFadingAlpha(0);
        if (auto back = backButton()) {
            backButtonColor_ = back->titleColor(UIControl::State::normal);
        }
    }
    virtual void addButtons() {
        removeAllButtons();
        for (const auto& item : actionItems_) {
            auto button = dataSource_->button(item);
            addSubview(button);
            if (dataSource_->alignment(item) == ZNavBarItemAlignment::left) {
                NavBarLayout::placeLeftButton(*this, *button, leftButtonsArray_, 0);
                leftButtonsArray_.push_back(std::move(button));
            } else {
                NavBarLayout::placeRightButton(*this, *button, rightButtonsArray_);
                rightButtonsArray_.push_back(std::move(button));
            }
        }
    }

private:
    // The last left button when it is a back button.
    std::shared_ptr<ZNavBarBackButton> backButton() const {
        return leftButtonsArray_.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<ZNavBarBackButton>(leftButtonsArray_.back());
    }
    void restoreBackButtonColor() {
        if (backButtonColor_ && !actionItems_.empty()) {
            configBackButton(*backButtonColor_);
        }
    }
    void setFadingAlpha(CGFloat alpha) {
        titleLabel_->setAlpha(alpha);
        subTitleLabel_->setAlpha(alpha);
        headerImage_->setAlpha(alpha);
    }
    static CGFloat ramp(CGFloat y) { return (y - fadeStart) / (fadeEnd - fadeStart); }
    void grow(CGFloat y) {
        if (y >= fadeEnd) {
            setFadingAlpha(1);
            setDefaultElevation();
            configBackButton(ZIconColor::inverse());
        } else if (y >= fadeStart) {
            setFadingAlpha(ramp(y));
        }
    }
    void shrink(CGFloat y) {
        if (y <= fadeStart) {
            setFadingAlpha(0);
            setElevation(MDCShadowElevationNone);
            restoreBackButtonColor();
        } else if (y < fadeEnd) {
            setElevation(MDCShadowElevationNone);
            setFadingAlpha(ramp(y));
        }
    }

    std::shared_ptr<UIImageView> headerImage_;
    const std::shared_ptr<DataSource> dataSource_;
    const std::vector<Item> actionItems_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
    NavBarLayout::Buttons rightButtonsArray_;
    NavBarLayout::Buttons leftButtonsArray_;
    CGFloat lastContentOffset_ = 0;
    // The colour the back button was made with; the bar gives it back instead of the data source's colour,
    // which is clear for every item and would make the arrow vanish.
    std::optional<UIColor> backButtonColor_;
};

}  // namespace vyn
