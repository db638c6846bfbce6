#pragma once

#include <map>
#include <memory>
#include <optional>

#include "uikit/UIControl.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// A value between a minimum and a maximum, chosen by sliding a thumb. `slide` plays the user's drag and
// sends valueChanged; setting the value in code sends nothing. Thumb images per state fall back to normal.
class UISlider : public UIControl {
public:
    explicit UISlider(const CGRect& frame = CGRect::zero()) : UIControl(frame) {}

    float value() const { return value_; }
    // Clamped to the range.
    void setValue(float value, bool animated = false);
    float minimumValue() const { return minimumValue_; }
    void setMinimumValue(float value);
    float maximumValue() const { return maximumValue_; }
    void setMaximumValue(float value);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    std::optional<UIColor> minimumTrackTintColor() const { return minimumTrackTint_; }
    void setMinimumTrackTintColor(std::optional<UIColor> color) { minimumTrackTint_ = color; }
    std::optional<UIColor> maximumTrackTintColor() const { return maximumTrackTint_; }
    void setMaximumTrackTintColor(std::optional<UIColor> color) { maximumTrackTint_ = color; }
    std::optional<UIColor> thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::optional<UIColor> color) { thumbTint_ = color; }
    void setThumbImage(std::shared_ptr<UIImage> image, State state);
    std::shared_ptr<UIImage> thumbImage(State state) const;
    std::shared_ptr<UIImage> currentThumbImage() const { return thumbImage(this->state()); }

    // The user drags the thumb to `value`: the value changes and valueChanged is sent.
    void slide(float value);

    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, 31}; }
    // A thin rounded track, in the minimum tint (the tint colour by default) up to the thumb and the
    // maximum tint (light grey) after it, under the thumb: its image, else a white knob.
    void draw(const CGRect& rect) override;

private:
    float value_ = 0;
    float minimumValue_ = 0;
    float maximumValue_ = 1;
    bool continuous_ = true;
    std::optional<UIColor> minimumTrackTint_;
    std::optional<UIColor> maximumTrackTint_;
    std::optional<UIColor> thumbTint_;
    std::map<std::uint32_t, std::shared_ptr<UIImage>> thumbImages_;
};

}  // namespace vyn
