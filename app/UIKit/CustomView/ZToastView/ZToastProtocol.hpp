#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

class ZToastView;

// Adopted by screens (view controllers) that lay toasts over their root view. Each show makes a new toast
// and remembers only that one; a toast stays until hideToast. An anchor view outside the screen's root
// view counts as none: the toast then sits on the safe-area bottom. Main thread only.
class ZToastProtocol {
public:
    virtual ~ZToastProtocol() = default;

    virtual std::shared_ptr<ZToastView> toast() const { return toast_; }
    virtual void setToast(std::shared_ptr<ZToastView> toast) { toast_ = std::move(toast); }

    // A pill of the attributed message, 12 points above the bottom view's bottom or on the safe-area bottom.
    virtual void showToast(const NSMutableAttributedString& message, const std::shared_ptr<UIView>& bottom);
    // A pill of text, image, text in white, 16 points above the safe-area bottom.
    virtual void showToast(const std::string& formerText, std::shared_ptr<UIImage> image,
                           const std::string& laterText);
    // A full-width bar on top of the `above` view, shown at once; recoloured only when both colours are
    // given.
    virtual void showToast(const std::string& text, const std::optional<UIColor>& textColor,
                           const std::optional<UIColor>& bgColor, const std::shared_ptr<UIView>& above);
    virtual void showToast();
    virtual void hideToast();

private:
    UIView* rootView();
    // The anchor when it lies in the root view's tree, else nothing.
    UIView* anchorInRoot(const std::shared_ptr<UIView>& anchor);
    void addPinnedToSides(const std::shared_ptr<ZToastView>& toast);

    std::shared_ptr<ZToastView> toast_;
};

}  // namespace vyn
