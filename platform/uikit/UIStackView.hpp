#pragma once

#include <map>
#include <memory>
#include <vector>

#include "uikit/UIView.hpp"

namespace vyn {

// Lines up its arranged subviews along an axis with a spacing (or a custom spacing after a given view),
// sized by its distribution and placed across the axis by its alignment. Hidden arranged views take no
// room. Arranged views are subviews too: adding one adds it, and a subview leaving the stack leaves the
// arrangement; removing one from the arrangement keeps it as a subview, as on the platform.
class UIStackView : public UIView {
public:
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
    enum class Alignment { fill, leading, firstBaseline, center, trailing, lastBaseline };
    // Custom spacing value meaning "use the stack's spacing".
    static constexpr CGFloat spacingUseDefault = 3.40282347e+38;
    static constexpr Alignment top = Alignment::leading;
    static constexpr Alignment bottom = Alignment::trailing;

    explicit UIStackView(const CGRect& frame = CGRect::zero()) : UIView(frame) {}
    explicit UIStackView(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeArrangedSubview(const UIView* view);
    void setCustomSpacing(CGFloat spacing, const UIView* afterView);
    // spacingUseDefault when none is set.
    CGFloat customSpacing(const UIView* afterView) const;

    CGSize intrinsicContentSize() const override;
    // A stack holding wrapping content is as tall as that content at the width it gets.
    std::optional<CGFloat> heightForWidth(CGFloat width) const override;
    void layoutSubviews() override;
    void willRemoveSubview(UIView* subview) override;

private:
    std::vector<UIView*> visibleArranged() const;
    CGFloat spacingAfter(const UIView* view) const;
    CGSize naturalSize(const UIView& view) const;
    static bool sizedByContent(const UIView& view);
    static bool hasFixedLength(const UIView& view, Axis axis);
    // The height `view` needs at `width`; nothing when its height does not depend on its width.
    static std::optional<CGFloat> wrappedHeight(const UIView& view, CGFloat width);
    void distribute(const std::vector<UIView*>& views, CGFloat available, CGFloat total,
                    std::vector<CGFloat>& lengths, std::vector<CGFloat>& gaps) const;
    // Per arranged view: its frame, natural size, and the height its content needs at the width it gets
    // (nothing when that height does not depend on the width).
    struct Arrangement {
        std::vector<CGRect> frames;
        std::vector<CGSize> natural;
        std::vector<std::optional<CGFloat>> wrappedHeights;
    };
    Arrangement arrange(const CGRect& area, bool packed) const;

    Axis axis_ = Axis::horizontal;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;
    std::vector<std::shared_ptr<UIView>> arranged_;
    std::map<const UIView*, CGFloat> customSpacing_;
    // For views without an intrinsic size: the size they had before the stack sized them, and the size the
    // stack last gave them (a different current size means someone else changed it).
    struct Sizing {
        CGSize natural;
        CGSize assigned;
    };
    mutable std::map<const UIView*, Sizing> sizing_;
};

}  // namespace vyn
