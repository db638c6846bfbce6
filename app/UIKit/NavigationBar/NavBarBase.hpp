#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/NavBarLayout.hpp"
#include "UIKit/NavigationBar/ZNavBarItemAlignment.hpp"
#include "uikit/UINavigationBar.hpp"

namespace vyn {

// What the kit's bars share: the data source they own, their fixed item list, the header image, the two
// labels the data source makes, and the buttons on each side, made in item order.
template <class DataSource>
class NavBarBase : public UINavigationBar {
public:
    using DataSourceType = DataSource;
    using Item = typename DataSource::Item;
    using Action = std::function<void()>;
    using Place = std::function<void(UIButton& button, Item item)>;

    const std::shared_ptr<DataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UIImageView>& headerImage() const { return headerImage_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const NavBarLayout::Buttons& rightButtonsArray() const { return rightButtonsArray_; }
    const NavBarLayout::Buttons& leftButtonsArray() const { return leftButtonsArray_; }

    // Hands the item's action to the data source; buttons made before or after run it alike.
    virtual void actionFor(Item item, Action action) { dataSource_->updateAction(item, std::move(action)); }
    virtual void removeAllButtons() { NavBarLayout::removeAllButtons(leftButtonsArray_, rightButtonsArray_); }

protected:
    NavBarBase(std::shared_ptr<DataSource> dataSource, std::vector<Item> items)
        : UINavigationBar(CGRect::zero()),
          dataSource_(std::move(dataSource)),
          actionItems_(std::move(items)) {}

    // Adds every item's button on its side, constrained by `placeLeft` or `placeRight` before it joins its
    // list.
    void addItemButtons(const Place& placeLeft, const Place& placeRight) {
        removeAllButtons();
        for (const auto& item : actionItems_) {
            auto button = dataSource_->button(item);
            addSubview(button);
            if (dataSource_->alignment(item) == ZNavBarItemAlignment::left) {
                placeLeft(*button, item);
                leftButtonsArray_.push_back(std::move(button));
            } else {
                placeRight(*button, item);
                rightButtonsArray_.push_back(std::move(button));
            }
        }
    }
    void takeLabels() {
        titleLabel_ = dataSource_->titleLabel();
        addSubview(titleLabel_);
        subTitleLabel_ = dataSource_->subTitleLabel();
        addSubview(subTitleLabel_);
    }

    std::shared_ptr<UIImageView> headerImage_;
    const std::shared_ptr<DataSource> dataSource_;
    const std::vector<Item> actionItems_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
    NavBarLayout::Buttons rightButtonsArray_;
    NavBarLayout::Buttons leftButtonsArray_;
};

}  // namespace vyn
