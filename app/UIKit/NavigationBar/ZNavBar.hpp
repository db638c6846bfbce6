#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/NavBarBase.hpp"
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
class ZNavBar : public NavBarBase<DataSource> {
    using Base = NavBarBase<DataSource>;

public:
    using Item = typename Base::Item;

    ZNavBar(std::shared_ptr<DataSource> dataSource, std::vector<Item> items, bool addGradient = false,
            ZGradientType gradientType = ZGradientType::grey)
        : Base(std::move(dataSource), std::move(items)),
          addGradient_(addGradient),
          gradientType_(gradientType) {
        setup();
    }

    // Shows both labels (the subtitle also when empty), then sets their texts.
    virtual void config(const std::string& title, const std::string& subTitle = "") {
        zShow(*this->titleLabel_);
        zShow(*this->subTitleLabel_);
        this->titleLabel_->setText(title);
        this->subTitleLabel_->setText(subTitle);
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
    virtual void createImageView() { this->headerImage_ = NavBarLayout::addHeaderImage(*this); }
    virtual void addButtons() {
        this->addItemButtons(
            [this](UIButton& button, Item item) {
                NavBarLayout::placeLeftButton(*this, button, this->leftButtonsArray_,
                                              this->dataSource_->leadingConstantForNavBarButton(item));
            },
            [this](UIButton& button, Item) {
                NavBarLayout::placeRightButton(*this, button, this->rightButtonsArray_);
            });
    }
    virtual void addTitleLabel() {
        this->titleLabel_ = this->dataSource_->titleLabel();
        this->addSubview(this->titleLabel_);
        this->titleLabel_->setTextColor(ZColor::white());
        zHide(*this->titleLabel_);
        NavBarLayout::placeTitle(*this, *this->titleLabel_, this->leftButtonsArray_,
                                 this->rightButtonsArray_);
    }
    virtual void addSubTitleLabel() {
        this->subTitleLabel_ = this->dataSource_->subTitleLabel();
        this->addSubview(this->subTitleLabel_);
        this->subTitleLabel_->setTextColor(addGradient_ ? ZLabelColor::inverse() : ZLabelColor::primary());
        zHide(*this->subTitleLabel_);
        NavBarLayout::placeSubtitle(*this, *this->subTitleLabel_, *this->titleLabel_);
    }
    // The gradient with the flag; without it no image at all.
    virtual void addGradientToView() {
        if (addGradient_) {
            NavBarLayout::paintGradient(*this, *this->headerImage_, gradientType_);
        } else {
            this->headerImage_->setImage(nullptr);
        }
    }

private:
    const bool addGradient_;
    const ZGradientType gradientType_;
};

}  // namespace vyn
