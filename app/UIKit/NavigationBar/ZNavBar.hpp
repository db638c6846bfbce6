#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/NavBarLayout.hpp"
#include "UIKit/NavigationBar/UINavigationBarExtensions.hpp"
#include "UIKit/NavigationBar/ZNavBarItemAlignment.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "uikit/UINavigationBar.hpp"

namespace vyn {

// The standard bar of the system's screens, drawn by the kit over a cleared platform bar: an optional
// gradient image filling it, the item buttons its data source makes on the left and on the right, and a
// title (always white) with a subtitle between the innermost buttons. The labels stay hidden until the first
// config. The item list never changes after construction. Main thread only.
template <class DataSource>
class ZNavBar : public UINavigationBar {
public:
    using Item = typename DataSource::Item;
    using Action = std::function<void()>;

    ZNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items, bool addGradient = false,
            ZGradientType gradientType = ZGradientType::grey)
        : UINavigationBar(CGRect::zero()),
          dataSource_(std::move(dataSource)),
          actionItems_(std::move(items)),
          addGradient_(addGradient),
          gradientType_(gradientType) {
        setup();
    }

    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UIImageView>& headerImage() const { return headerImage_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const NavBarLayout::Buttons& rightButtonsArray() const { return rightButtonsArray_; }
    const NavBarLayout::Buttons& leftButtonsArray() const { return leftButtonsArray_; }

    // Hands the item's action to the data source; buttons made before or after run it alike.
    virtual void actionFor(Item item, Action action) { dataSource_->updateAction(item, std::move(action)); }
    virtual void removeAllButtons() { NavBarLayout::removeAllButtons(leftButtonsArray_, rightButtonsArray_); }
    // Shows both labels (the subtitle also when empty), then sets their texts.
    virtual void config(const std::string& title, const std::string& subTitle = "") {
        zShow(*titleLabel_);
        zShow(*subTitleLabel_);
        titleLabel_->setText(title);
        subTitleLabel_->setText(subTitle);
    }

    void layoutSubviews() override {
        UINavigationBar::layoutSubviews();
        addGradientToView();
    }

protected:
    virtual void setup() {
        clearNavigationBar(*this);
        createImageView();
        addButtons();
        addTitleLabel();
        addSubTitleLabel();
    }
    virtual void createImageView() { headerImage_ = NavBarLayout::addHeaderImage(*this); }
    virtual void addButtons() {
        removeAllButtons();
        for (const auto& item : actionItems_) {
            auto button = dataSource_->button(item);
            addSubview(button);
            if (dataSource_->alignment(item) == ZNavBarItemAlignment::left) {
                NavBarLayout::placeLeftButton(*this, *button, leftButtonsArray_,
                                              dataSource_->leadingConstantForNavBarButton(item));
                leftButtonsArray_.push_back(std::move(button));
            } else {
                NavBarLayout::placeRightButton(*this, *button, rightButtonsArray_);
                rightButtonsArray_.push_back(std::move(button));
            }
        }
    }
    virtual void addTitleLabel() {
        titleLabel_ = dataSource_->titleLabel();
        addSubview(titleLabel_);
        titleLabel_->setTextColor(ZColor::white());
        zHide(*titleLabel_);
        NavBarLayout::placeTitle(*this, *titleLabel_, leftButtonsArray_, rightButtonsArray_);
    }
    virtual void addSubTitleLabel() {
        subTitleLabel_ = dataSource_->subTitleLabel();
        addSubview(subTitleLabel_);
        subTitleLabel_->setTextColor(addGradient_ ? ZLabelColor::inverse() : ZLabelColor::primary());
        zHide(*subTitleLabel_);
        NavBarLayout::placeSubtitle(*this, *subTitleLabel_, *titleLabel_);
    }
    // The gradient with the flag; without it no image at all.
    virtual void addGradientToView() {
        if (addGradient_) {
            NavBarLayout::paintGradient(*this, *headerImage_, gradientType_);
        } else {
            headerImage_->setImage(nullptr);
        }
    }

private:
    std::shared_ptr<UIImageView> headerImage_;
    const std::shared_ptr<DataSource> dataSource_;
    const std::vector<Item> actionItems_;
    const bool addGradient_;
    const ZGradientType gradientType_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
    NavBarLayout::Buttons rightButtonsArray_;
    NavBarLayout::Buttons leftButtonsArray_;
};

}  // namespace vyn
