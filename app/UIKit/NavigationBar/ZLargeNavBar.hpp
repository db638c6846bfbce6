/*
 * Moves a header's layout constants step by step as a scroll view reports its offset. The
 * constructor places buttons and labels in the expanded position, config chooses the expanded
 * height and the title's collapsed position, and each accepted scroll event turns the change since
 * lastContentOffset_ into a step for collapse or expand. Nothing is derived from the absolute
 * offset: the current constraint constants and the title's font size are themselves the state.
 * config should run before scrolling starts, because setup makes no height constraint and both
 * steps skip the height without one.
 */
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
#include "UIKit/NavigationBar/ShadowNavBarBase.hpp"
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
class ZLargeNavBar : public ShadowNavBarBase<DataSource> {
    using Base = ShadowNavBarBase<DataSource>;

public:
    using Item = typename Base::Item;

    // Members are initialised in declaration order, so safeTop_ must stay declared ahead of the
    // heights and top positions computed from it.
    ZLargeNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items)
        : Base(std::move(dataSource), std::move(items)),
          safeTop_(topSafeArea()),
          navBarHeight_(safeTop_ + ZConstants::navBarHeight),
          minTopConstant_(safeTop_),
          maxTopConstant_(safeTop_ + value(ZConstants::ButtonHeight::navBarButtonBig)),
          navBarExtentedWithTitle_(safeTop_ + 96),
          navBarExtentedWithTitleSubtitle_(safeTop_ + 116) {
        setup();
    }

    CGFloat navBarExtendedHeight() const { return navBarExtendedHeight_; }

    // Texts, the expanded height (its first call makes the height constraint), the collapsed title
    // position, and whether the subtitle (and with it the title's size change) takes part.
    void config(const std::optional<std::string>& title, const std::optional<std::string>& subTitle) {
        const CGFloat safeTop = topSafeArea();
        // An absent title keeps the previous text and height. If the first call passes neither
        // text, the expanded height is still 0 and floored raises it to the standard height.
        if (title) {
            navBarExtendedHeight_ = navBarExtentedWithTitle_;
            this->titleLabel_->setText(*title);
        }
        // Handled after the title so that the taller height wins when both texts are given: the
        // safe area plus 116 instead of plus 96.
        if (subTitle) {
            navBarExtendedHeight_ = navBarExtentedWithTitleSubtitle_;
            this->subTitleLabel_->setText(*subTitle);
            minTopConstant_ = safeTop + rawValue(ZConstants::Padding::k8);
            zShow(*this->subTitleLabel_);
        } else {
            updateTopConstraint(*this->subTitleLabel_, 0);
            minTopConstant_ = safeTop + rawValue(ZConstants::Padding::k16);
            zHide(*this->subTitleLabel_);
        }
        setHeightConstraint(*this, floored(navBarExtendedHeight_));
    }

    // The collapse, in proportion to the distance scrolled. Bounces change nothing at all.
    void scrollViewDidScroll(UIScrollView& scrollView) {
        const CGFloat y = scrollView.contentOffset().y;
        // The second test compares the offset with the furthest one the content allows. Content of
        // 500 in a frame of 800 gives -300, which is below any offset from 0 up, so content
        // shorter than its frame never moves the bar. Returning here also keeps
        // lastContentOffset_, so the way back from a bounce is measured from the last accepted
        // offset.
        if (y < 0 || scrollView.contentSize().height - scrollView.frame().size.height < y) {
            return;
        }
        // Scrolling back far down the content leaves the bar collapsed, yet the offset is still
        // recorded below. Going 300, 200, 140 does nothing at 200, then expands by 60 at 140.
        if (y > lastContentOffset_) {
            collapse(y - lastContentOffset_);
        } else if (y < lastContentOffset_ && y <= expandBelow) {
            expand(lastContentOffset_ - y);
        }
        lastContentOffset_ = y;
    }

    // This and maximizeNavBar change the height alone; the title, the subtitle gap and the
    // recorded offset stay as they are.
    void minimizeNavBar() { setHeightConstraint(*this, ZConstants::navBarHeight + topSafeArea()); }
    void maximizeNavBar() { setHeightConstraint(*this, floored(navBarExtendedHeight_)); }

private:
    // Scroll distance over which each value travels its full range; every step below is range /
    // span * distance.
    static constexpr CGFloat span = 100;
    // Larger than span, so a slow scroll back to the top has 150 points in which to finish an
    // expansion that needs 100.
    static constexpr CGFloat expandBelow = 150;

    void setup() {
        clearNavigationBar(*this);
        // Added before the buttons and labels so that it lies behind them.
        this->headerImage_ = NavBarLayout::addHeaderImage(*this);
        addButtons();
        this->takeLabels();
        // The labels start at the expanded end of their ranges, matching a recorded offset of 0.
        // The subtitle hangs from the title, so moving the title carries it along.
        setLeadingConstraint(*this->titleLabel_, *this, minLeadingConstant_);
        setTrailingConstraint(*this->titleLabel_, *this, ZConstants::Padding::k16);
        setTopConstraint(*this->titleLabel_, *this, maxTopConstant_);
        setSameLeadingTrailingConstraints(*this->subTitleLabel_, *this->titleLabel_, 0);
        setBelowView(*this->subTitleLabel_, *this->titleLabel_, maxSubTitleTopConstant_);
        this->setDefaultElevation();
    }
    // Every button hangs from the top safe area; left ones run rightwards, right ones leftwards.
    void addButtons() {
        const auto placeTop = [this](UIButton& button) { setTopConstraint(button, *this, topSafeArea()); };
        // Each callback reads the last button already in the array as its neighbour, so a new
        // button must join the array only after it has been placed. The first left button sits
        // flush with the edge, the first right one 16 points in.
        this->addItemButtons(
            [this, placeTop](UIButton& button, Item) {
                placeTop(button);
                if (this->leftButtonsArray_.empty()) {
                    setLeadingConstraint(button, *this, 0);
                } else {
                    setAfterView(button, *this->leftButtonsArray_.back(), ZConstants::Padding::k16);
                }
            },
            [this, placeTop](UIButton& button, Item) {
                placeTop(button);
                if (this->rightButtonsArray_.empty()) {
                    setTrailingConstraint(button, *this, ZConstants::Padding::k16);
                } else {
                    setBeforeView(button, *this->rightButtonsArray_.back(), ZConstants::Padding::k16);
                }
            });
    }
    CGFloat floored(CGFloat height) const { return std::max(height, navBarHeight_); }

    // Takes the distance scrolled, not the offset. Each limit is tested on the value before the
    // step, and a value already at or past it is set to the limit exactly.
    void collapse(CGFloat d) {
        if (auto top = myTopConstraint(*this->titleLabel_)) {
            top->setConstant(top->constant() > minTopConstant_
                                 ? top->constant() - (maxTopConstant_ - minTopConstant_) / span * d
                                 : minTopConstant_);
        }
        // A title without a subtitle keeps its size. With one, 25 points of scrolling take 18 to
        // 18 - 2 / 100 * 25 = 17.5; once 16 is reached the whole label style is applied instead.
        if (!this->subTitleLabel_->isHidden()) {
            const CGFloat size = this->titleLabel_->font().pointSize();
            if (size > minFontSize_) {
                this->titleLabel_->changeFontSize(size - (maxFontSize_ - minFontSize_) / span * d);
            } else {
                this->titleLabel_->config(ZFontType::title1, ZLabelColor::primary(), ZAlignment::natural);
            }
        }
        if (auto leading = myLeadingConstraint(*this->titleLabel_)) {
            leading->setConstant(leading->constant() < maxLeadingConstant_
                                     ? leading->constant() +
                                           (maxLeadingConstant_ - minLeadingConstant_) / span * d
                                     : maxLeadingConstant_);
        }
        // floored limits the result within the same step, so even a long jump cannot make the bar
        // lower than navBarHeight_.
        if (auto height = myHeightConstraint(*this)) {
            const CGFloat h = height->constant();
            height->setConstant(h > navBarHeight_
                                    ? floored(h - (navBarExtendedHeight_ - navBarHeight_) / span * d)
                                    : navBarHeight_);
        }
        // This is the gap between title and subtitle, closing from 4 to 0: 25 points of scrolling
        // take it from 4 to 3.
        if (auto gap = myTopConstraint(*this->subTitleLabel_)) {
            gap->setConstant(gap->constant() > minSubTitleTopConstant_
                                 ? gap->constant() -
                                       (maxSubTitleTopConstant_ - minSubTitleTopConstant_) / span * d
                                 : 0);
        }
    }
    // The mirror of collapse with the same rates, so equal distances down and up cancel out while
    // no limit is met. A change to a range or rate in one belongs in the other too.
    void expand(CGFloat d) {
        if (auto top = myTopConstraint(*this->titleLabel_)) {
            top->setConstant(top->constant() < maxTopConstant_
                                 ? top->constant() + (maxTopConstant_ - minTopConstant_) / span * d
                                 : maxTopConstant_);
        }
        if (!this->subTitleLabel_->isHidden()) {
            const CGFloat size = this->titleLabel_->font().pointSize();
            if (size < maxFontSize_) {
                this->titleLabel_->changeFontSize(size + (maxFontSize_ - minFontSize_) / span * d);
            } else {
                this->titleLabel_->config(ZFontType::subHead, ZLabelColor::primary(), ZAlignment::natural);
            }
        }
        if (auto leading = myLeadingConstraint(*this->titleLabel_)) {
            leading->setConstant(leading->constant() > minLeadingConstant_
                                     ? leading->constant() -
                                           (maxLeadingConstant_ - minLeadingConstant_) / span * d
                                     : minLeadingConstant_);
        }
        // With no texts configured the expanded height is 0, so this test fails and the height
        // stays put.
        if (auto height = myHeightConstraint(*this); height && height->constant() < navBarExtendedHeight_) {
            height->setConstant(height->constant() + (navBarExtendedHeight_ - navBarHeight_) / span * d);
        }
        if (auto gap = myTopConstraint(*this->subTitleLabel_)) {
            gap->setConstant(gap->constant() < maxSubTitleTopConstant_
                                 ? gap->constant() +
                                       (maxSubTitleTopConstant_ - minSubTitleTopConstant_) / span * d
                                 : maxSubTitleTopConstant_);
        }
    }

    // Offset of the last accepted scroll event, from which the next distance and direction are
    // taken.
    CGFloat lastContentOffset_ = 0;
    const CGFloat safeTop_;
    // Stays 0 until config receives a text; users of it as a height pass it through floored.
    CGFloat navBarExtendedHeight_ = 0;
    CGFloat navBarHeight_;
    // The title's collapsed top; config replaces this starting value with one that depends on the
    // subtitle.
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
