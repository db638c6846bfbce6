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
#include "UIKit/NavigationBar/ShadowNavBarBase.hpp"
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
class ZTransparentNavBar : public ShadowNavBarBase<DataSource> {
    using Base = ShadowNavBarBase<DataSource>;

public:
    using Item = typename Base::Item;

    static constexpr CGFloat fadeStart = 80;
    static constexpr CGFloat fadeEnd = 100;

    ZTransparentNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items)
        : Base(std::move(dataSource), std::move(items)) {
        setup();
    }

    CGFloat lastContentOffset() const { return lastContentOffset_; }

    // The texts, and the back button's own colour; no alpha changes.
    virtual void config(const std::string& title, const std::string& subTitle = "") {
        this->titleLabel_->setText(title);
        this->subTitleLabel_->setText(subTitle);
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
        if (auto screen = this->dataSource_->presenter()) {
            screen->updateStatusBar();
        }
    }

protected:
    virtual void setup() {
        clearNavigationBar(*this);
        this->headerImage_ = NavBarLayout::addHeaderImage(*this);
        addButtons();
        this->takeLabels();
        NavBarLayout::placeTitle(*this, *this->titleLabel_, this->leftButtonsArray_,
                                 this->rightButtonsArray_);
        NavBarLayout::placeSubtitle(*this, *this->subTitleLabel_, *this->titleLabel_);
        setFadingAlpha(0);
        if (auto back = backButton()) {
            backButtonColor_ = back->titleColor(UIControl::State::normal);
        }
    }
    virtual void addButtons() {
        this->addItemButtons(
            [this](UIButton& button, Item) {
                NavBarLayout::placeLeftButton(*this, button, this->leftButtonsArray_, 0);
            },
            [this](UIButton& button, Item) {
                NavBarLayout::placeRightButton(*this, button, this->rightButtonsArray_);
            });
    }

private:
    // The last left button when it is a back button.
    std::shared_ptr<ZNavBarBackButton> backButton() const {
        return this->leftButtonsArray_.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<ZNavBarBackButton>(this->leftButtonsArray_.back());
    }
    void restoreBackButtonColor() {
        if (backButtonColor_ && !this->actionItems_.empty()) {
            configBackButton(*backButtonColor_);
        }
    }
    void setFadingAlpha(CGFloat alpha) {
        this->titleLabel_->setAlpha(alpha);
        this->subTitleLabel_->setAlpha(alpha);
        this->headerImage_->setAlpha(alpha);
    }
    static CGFloat ramp(CGFloat y) { return (y - fadeStart) / (fadeEnd - fadeStart); }
    void grow(CGFloat y) {
        if (y >= fadeEnd) {
            setFadingAlpha(1);
            this->setDefaultElevation();
            configBackButton(ZIconColor::inverse());
        } else if (y >= fadeStart) {
            setFadingAlpha(ramp(y));
        }
    }
    void shrink(CGFloat y) {
        if (y <= fadeStart) {
            setFadingAlpha(0);
            this->setElevation(MDCShadowElevationNone);
            restoreBackButtonColor();
        } else if (y < fadeEnd) {
            this->setElevation(MDCShadowElevationNone);
            setFadingAlpha(ramp(y));
        }
    }

    CGFloat lastContentOffset_ = 0;
    // The colour the back button was made with; the bar gives it back instead of the data source's colour,
    // which is clear for every item and would make the arrow vanish.
    std::optional<UIColor> backButtonColor_;
};

}  // namespace vyn
