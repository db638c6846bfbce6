#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Labels/ZSetDataProtocol.hpp"
#include "UIKit/UIViews/ZFeedbackType.hpp"
#include "UIKit/UIViews/ZHidable.hpp"
#include "material/MDCShadowLayer.hpp"
#include "uikit/UIButton.hpp"

namespace vyn {

// The base of every button of the kit: a button on the Material shadow layer that dims its direct subviews
// (its title label among them) to 0.35 while touched, from creation on, and restores each over 0.25 s when
// the touch ends or is cancelled. Titles and colours are set for the normal state. Main thread only.
class ZButton : public UIButton, public ZHidable, public ZSetDataProtocol {
public:
    ZButton();

    virtual void setFeedbackType(ZFeedbackType feedback);
    virtual std::shared_ptr<MDCShadowLayer> shadowLayer() const;
    // Elevation 2, through setElevation so that an override sees it.
    virtual void setDefaultElevation();
    virtual void setElevation(CGFloat elevation);
    void setTextColor(const UIColor& color) override;
    // No text removes the normal-state title.
    void setText(std::optional<std::string> text) override;
    void setAlignment(ZAlignment alignment) override;
    virtual void touchDownState();
    virtual void touchUpState();

    void touchesBegan(const UITouches& touches, const UIEvent* event) override;
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;
    // Restores the subviews before the control handles the cancellation.
    void touchesCancelled(const UITouches& touches, const UIEvent* event) override;

protected:
    std::shared_ptr<CALayer> makeLayer() const override;

private:
    ZFeedbackType feedbackType_ = ZFeedbackType::subviewAlpha;
};

}  // namespace vyn
