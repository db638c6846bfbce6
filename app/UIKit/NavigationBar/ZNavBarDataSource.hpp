#pragma once

#include <functional>
#include <memory>

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/ZNavBarItemAlignment.hpp"
#include "uikit/UIButton.hpp"

namespace vyn {

class ZBaseViewController;

// What a navigation bar asks about each item of its list: the button, its side and leading inset, the
// routing of its taps to the screen's actions, and the two labels. A data source is made by a bar installer
// with the presenting screen (`DataSource(ZBaseViewController&)`, holding the screen without owning it) and
// is owned by its bar from then on. `Item` is the item type the source understands.
template <class ItemType>
class ZNavBarDataSource {
public:
    using Item = ItemType;
    using Action = std::function<void()>;

    virtual ~ZNavBarDataSource() = default;

    // The presenting screen, or nothing once it has gone.
    virtual std::shared_ptr<ZBaseViewController> presenter() const = 0;
    // A new button on every call.
    virtual std::shared_ptr<UIButton> button(Item item) = 0;
    virtual ZNavBarItemAlignment alignment(Item item) const = 0;
    // Files the action for the item's taps; the buttons look it up at tap time.
    virtual void updateAction(Item item, Action action) = 0;
    // A new label on every read.
    virtual std::shared_ptr<ZLabel> titleLabel() const = 0;
    virtual std::shared_ptr<ZLabel> subTitleLabel() const = 0;
    virtual UIColor color(Item) const { return ZColor::clear(); }
    // The inset of a first left button from the bar's leading edge.
    virtual CGFloat leadingConstantForNavBarButton(Item) const { return 0; }
};

}  // namespace vyn
