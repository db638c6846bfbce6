/*
 * Declares a card whose look and action row are chosen at construction, whose texts are set
 * through config and whose taps go to a weakly held delegate. Its subviews can be reached through
 * accessors for further adjustment.
 */
#pragma once

#include <memory>
#include <string>

#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/CustomView/ZActionCardView/ZActionCardViewDelegate.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// Forward declarations suffice for the pointers below; code that uses the subviews must include
// their own headers.
class ZIconTextLabelView;
class ZLabel;
class ZSeparator;

// A tappable bordered white card: title, wrapping subtitle, an edge-to-edge hairline and below it an action
// row of glyph and text. A tap anywhere on it is one delegate call. Main thread only.
class ZActionCardView : public ZUIView {
public:
    // Title and subtitle stay unset until config is called.
    ZActionCardView(ZIcon actionIcon, const std::string& actionText, ZFontType titleFont = ZFontType::title1,
                    ZFontType subTitleFont = ZFontType::caption,
                    const UIColor& borderColor = ZSeparatorColor::primary(),
                    ZConstants::CornerRadius cornerRadius = ZConstants::CornerRadius::four);

    // Returns an owning pointer, or null once the delegate is gone.
    std::shared_ptr<ZActionCardViewDelegate> delegate() const { return delegate_.lock(); }
    // The card does not keep the delegate alive, so its owner must; an empty pointer disconnects
    // it.
    void setDelegate(std::weak_ptr<ZActionCardViewDelegate> delegate) { delegate_ = std::move(delegate); }

    void config(const std::string& title, const std::string& subtitle);

    // The accessors return references to the card's own pointers, so copy one to keep a subview
    // beyond the card's life.
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ZSeparator>& separator() const { return separator_; }
    const std::shared_ptr<ZIconTextLabelView>& iconTextLabelView() const { return iconTextLabelView_; }

private:
    // Both fonts have the same type, so swapping them compiles silently.
    void setupView(ZFontType titleFont, ZFontType subTitleFont, ZIcon actionIcon,
                   const std::string& actionText, const UIColor& borderColor);
    void createTitleLabel(ZFontType titleFont);
    void createSubtitleLabel(ZFontType subTitleFont);
    void createSeparator(const UIColor& color);
    void createIconTextLabelVIew(ZIcon icon, const std::string& text);
    void handleTap();

    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subtitleLabel_;
    std::shared_ptr<ZSeparator> separator_;
    std::shared_ptr<ZIconTextLabelView> iconTextLabelView_;
    std::weak_ptr<ZActionCardViewDelegate> delegate_;
};

}  // namespace vyn
