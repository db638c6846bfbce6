#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIEdgeInsets.hpp"

namespace vyn {

class UIStackView;
class ZIconLabel;
class ZImageView;
class ZLabel;

// A country's flag, dialling prefix and, when asked for, a down arrow, in one row.
class MobilePrefixView : public ZUIView {
public:
    static constexpr CGFloat iconSize = 18;

    MobilePrefixView();
    // The arrow is taken out and put back after the prefix only when shown, so there is never a second.
    void set(const std::optional<std::string>& text, const std::optional<std::string>& imageUrl,
             bool showArrow = true);
    void setInset(const UIEdgeInsets& inset);
    void setTextColor(const UIColor& color);
    const std::shared_ptr<ZLabel>& prefixLabel() const { return prefixLabel_; }
    const std::shared_ptr<ZIconLabel>& arrowIconLabel() const { return arrowIconLabel_; }
    const std::shared_ptr<UIStackView>& horizontalStackView() const { return horizontalStackView_; }

private:
    void createStackView();
    void createImageView();
    void createPrefixLabel();
    void createArrowIconLabel();

    std::shared_ptr<UIStackView> horizontalStackView_;
    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<ZLabel> prefixLabel_;
    std::shared_ptr<ZIconLabel> arrowIconLabel_;
};

}  // namespace vyn
