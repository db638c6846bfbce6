#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/NavBarLayout.hpp"
#include "UIKit/NavigationBar/UINavigationBarExtensions.hpp"
#include "UIKit/NavigationBar/ZNavBarItemAlignment.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "material/MDCShadowElevations.hpp"
#include "material/MDCShadowLayer.hpp"
#include "uikit/UIScrollView.hpp"

namespace vyn {

// A bar with a large title that collapses as the content scrolls: expanded, the buttons sit in a row at the
// top and the title (with an optional subtitle) below them; over 100 points of scrolling the bar shrinks to
// the standard height while the title climbs into the button row, moves right past the leading button and,
// with a subtitle, shrinks from 18 to 16 points. It always shows the grey gradient and the app-bar shadow.
// Its height is set by config and never drops below the standard bar height. Main thread only.
template <class DataSource>
class ZLargeNavBar : public UINavigationBar {
public:
    using Item = typename DataSource::Item;
    using Action = std::function<void()>;

    ZLargeNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items)
        : UINavigationBar(CGRect::zero()),
          dataSource_(std::move(dataSource)),
          actionItems_(std::move(items)),
          safeTop_(topSafeArea()),
          navBarHeight_(safeTop_ + ZConstants::navBarHeight),
          minTopConstant_(safeTop_),
          maxTopConstant_(safeTop_ + value(ZConstants::ButtonHeight::navBarButtonBig)),
          navBarExtentedWithTitle_(safeTop_ + 96),
          navBarExtentedWithTitleSubtitle_(safeTop_ + 116) {
        setup();
    }

    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UIImageView>& headerImage() const { return headerImage_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const NavBarLayout::Buttons& rightButtonsArray() const { return rightButtonsArray_; }
    const NavBarLayout::Buttons& leftButtonsArray() const { return leftButtonsArray_; }
    CGFloat navBarExtendedHeight() const { return navBarExtendedHeight_; }

    void actionFor(Item item, Action action) { dataSource_->updateAction(item, std::move(action)); }
    void removeAllButtons() { NavBarLayout::removeAllButtons(leftButtonsArray_, rightButtonsArray_); }

    // Texts, the expanded height (its first call makes the height constraint), the collapsed title
    // position, and whether the subtitle (and with it the title's size change) takes part.
    void config(const std::optional<std::string>& title, const std::optional<std::string>& subTitle) {
        const CGFloat safeTop = topSafeArea();
        if (title) {
            navBarExtendedHeight_ = navBarExtentedWithTitle_;
            titleLabel_->setText(*title);
        }
        if (subTitle) {
            navBarExtendedHeight_ = navBarExtentedWithTitleSubtitle_;
            subTitleLabel_->setText(*subTitle);
            minTopConstant_ = safeTop + rawValue(ZConstants::Padding::k8);
            zShow(*subTitleLabel_);
        } else {
            updateTopConstraint(*subTitleLabel_, 0);
            minTopConstant_ = safeTop + rawValue(ZConstants::Padding::k16);
            zHide(*subTitleLabel_);
        }
        setHeightConstraint(*this, floored(navBarExtendedHeight_));
    }

    // The collapse, in proportion to the distance scrolled. Bounces change nothing at all.
    void scrollViewDidScroll(UIScrollView& scrollView) {
        const CGFloat y = scrollView.contentOffset().y;
        if (y < 0 || scrollView.contentSize().height - scrollView.frame().size.height < y) {
            return;
        }
        if (y > lastContentOffset_) {
            collapse(y - lastContentOffset_);
        } else if (y < lastContentOffset_ && y <= expandBelow) {
            expand(lastContentOffset_ - y);
        }
        lastContentOffset_ = y;
    }

    void minimizeNavBar() { setHeightConstraint(*this, ZConstants::navBarHeight + topSafeArea()); }
    void maximizeNavBar() { setHeightConstraint(*this, floored(navBarExtendedHeight_)); }

    std::shared_ptr<MDCShadowLayer> shadowLayer() const {
        return std::static_pointer_cast<MDCShadowLayer>(layer());
    }
    void setDefaultElevation() { setElevation(MDCShadowElevationAppBar); }
    void setElevation(CGFloat elevation) { shadowLayer()->setElevation(elevation); }

    void layoutSubviews() override {
        UINavigationBar::layoutSubviews();
        NavBarLayout::paintGradient(*this, *headerImage_, ZGradientType::grey);
    }

protected:
    std::shared_ptr<CALayer> makeLayer() const override { return MDCShadowLayer::make(); }

private:
    static constexpr CGFloat span = 100;
    static constexpr CGFloat expandBelow = 150;

    void setup() {
        clearNavigationBar(*this);
        headerImage_ = NavBarLayout::addHeaderImage(*this);
        addButtons();
        titleLabel_ = dataSource_->titleLabel();
        addSubview(titleLabel_);
        setLeadingConstraint(*titleLabel_, *this, minLeadingConstant_);
        setTrailingConstraint(*titleLabel_, *this, ZConstants::Padding::k16);
        setTopConstraint(*titleLabel_, *this, maxTopConstant_);
        subTitleLabel_ = dataSource_->subTitleLabel();
        addSubview(subTitleLabel_);
        setSameLeadingTrailingConstraints(*subTitleLabel_, *titleLabel_, 0);
        setBelowView(*subTitleLabel_, *titleLabel_, maxSubTitleTopConstant_);
        setDefaultElevation();
    }
    void addButtons() {
        removeAllButtons();
        for (const auto& item : actionItems_) {
            auto button = dataSource_->button(item);
            addSubview(button);
            setTopConstraint(*button, *this, topSafeArea());
            if (dataSource_->alignment(item) == ZNavBarItemAlignment::left) {
                if (leftButtonsArray_.empty()) {
                    setLeadingConstraint(*button, *this, 0);
                } else {
                    setAfterView(*button, *leftButtonsArray_.back(), ZConstants::Padding::k16);
                }
                leftButtonsArray_.push_back(std::move(button));
            } else {
                if (rightButtonsArray_.empty()) {
                    setTrailingConstraint(*button, *this, ZConstants::Padding::k16);
                } else {
                    setBeforeView(*button, *rightButtonsArray_.back(), ZConstants::Padding::k16);
                }
                rightButtonsArray_.push_back(std::move(button));
            }
        }
    }
    CGFloat floored(CGFloat height) const { return std::max(height, navBarHeight_); }

    void collapse(CGFloat d) {
        if (auto top = myTopConstraint(*titleLabel_)) {
            top->setConstant(top->constant() > minTopConstant_
                                 ? top->constant() - (maxTopConstant_ - minTopConstant_) / span * d
                                 : minTopConstant_);
        }
        if (!subTitleLabel_->isHidden()) {
            const CGFloat size = titleLabel_->font().pointSize();
            if (size > minFontSize_) {
                titleLabel_->changeFontSize(size - (maxFontSize_ - minFontSize_) / span * d);
            } else {
                titleLabel_->config(ZFontType::title1, ZLabelColor::primary(), ZAlignment::natural);
            }
        }
        if (auto leading = myLeadingConstraint(*titleLabel_)) {
            leading->setConstant(leading->constant() < maxLeadingConstant_
                                     ? leading->constant() +
                                           (maxLeadingConstant_ - minLeadingConstant_) / span * d
                                     : maxLeadingConstant_);
        }
        if (auto height = myHeightConstraint(*this)) {
            const CGFloat h = height->constant();
            height->setConstant(h > navBarHeight_
                                    ? floored(h - (navBarExtendedHeight_ - navBarHeight_) / span * d)
                                    : navBarHeight_);
        }
        if (auto gap = myTopConstraint(*subTitleLabel_)) {
            gap->setConstant(gap->constant() > minSubTitleTopConstant_
                                 ? gap->constant() -
                                       (maxSubTitleTopConstant_ - minSubTitleTopConstant_) / span * d
                                 : 0);
        }
    }
    void expand(CGFloat d) {
        if (auto top = myTopConstraint(*titleLabel_)) {
            top->setConstant(top->constant() < maxTopConstant_
                                 ? top->constant() + (maxTopConstant_ - minTopConstant_) / span * d
                                 : maxTopConstant_);
        }
        if (!subTitleLabel_->isHidden()) {
            const CGFloat size = titleLabel_->font().pointSize();
            if (size < maxFontSize_) {
                titleLabel_->changeFontSize(size + (maxFontSize_ - minFontSize_) / span * d);
            } else {
                titleLabel_->config(ZFontType::subHead, ZLabelColor::primary(), ZAlignment::natural);
            }
        }
        if (auto leading = myLeadingConstraint(*titleLabel_)) {
            leading->setConstant(leading->constant() > minLeadingConstant_
                                     ? leading->constant() -
                                           (maxLeadingConstant_ - minLeadingConstant_) / span * d
                                     : minLeadingConstant_);
        }
        if (auto height = myHeightConstraint(*this); height && height->constant() < navBarExtendedHeight_) {
            height->setConstant(height->constant() + (navBarExtendedHeight_ - navBarHeight_) / span * d);
        }
        if (auto gap = myTopConstraint(*subTitleLabel_)) {
            gap->setConstant(gap->constant() < maxSubTitleTopConstant_
                                 ? gap->constant() +
                                       (maxSubTitleTopConstant_ - minSubTitleTopConstant_) / span * d
                                 : maxSubTitleTopConstant_);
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
    const CGFloat safeTop_;
    CGFloat navBarExtendedHeight_ = 0;
    CGFloat navBarHeight_;
    CGFloat minTopConstant_;
    CGFloat maxTopConstant_;
    CGFloat minLeadingConstant_ = rawValue(ZConstants::Padding::k16);
    CGFloat maxLeadingConstant_ = value(ZConstants::ButtonHeight::navBarButtonBig);
    CGFloat minSubTitleTopConstant_ = 0;
    CGFloat maxSubTitleTopConstant_ = rawValue(ZConstants::Padding::k4);
    CGFloat minFontSize_ = 16;
    CGFloat maxFontSize_ = 18;
    const CGFloat navBarExtentedWithTitle_;
    const CGFloat navBarExtentedWithTitleSubtitle_;
};

}  // namespace vyn
