#pragma once

#include <string>

#include "foundation/NSObject.hpp"
#include "uikit/LayoutItem.hpp"
#include "uikit/NSLayoutAnchor.hpp"
#include "uikit/NSLayoutDimension.hpp"

namespace vyn {

class UIView;

// A rectangle in a view's coordinates that constraints can pin, without a view of its own. Every view has
// two built in: the safe-area guide (its bounds less the safe-area insets) and the layout-margins guide
// (its bounds less its layout margins). Other guides are placed by the layout engine.
class UILayoutGuide : public NSObject, public LayoutItem {
public:
    enum class Kind { custom, safeArea, layoutMargins };

    explicit UILayoutGuide(Kind kind = Kind::custom) : kind_(kind) {}

    Kind kind() const { return kind_; }
    UIView* owningView() const override { return owningView_; }
    // Safe-area and margin guides follow their view; a custom guide has the frame layout gave it.
    CGRect layoutFrame() const override;
    void setLayoutFrame(const CGRect& frame) { frame_ = frame; }
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

private:
    friend class UIView;

    Kind kind_;
    UIView* owningView_ = nullptr;
    CGRect frame_;
    std::string identifier_;
};

}  // namespace vyn
