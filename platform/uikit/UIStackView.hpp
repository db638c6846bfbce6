#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "uikit/UIView.hpp"

namespace vyn {

// Lines up its arranged subviews along an axis with a spacing (or a custom spacing after a given view),
// sized by its distribution and placed across the axis by its alignment. Hidden arranged views take no
// room. As on the platform, the arrangement is constraints: the layout engine solves them together with the
// arranged views' own (to each other, to the stack, to views outside), and the stack's size follows from
// them. Arranged views are subviews too: adding one adds it (and has it placed by constraints), and a
// subview leaving the stack leaves the arrangement; removing one from the arrangement keeps it as a
// subview, as on the platform.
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

    // What the arranged views ask for, spacings included. Layout does not use it: the stack's size comes
    // from its arrangement's constraints.
    CGSize intrinsicContentSize() const override;
    // The size an arranged view would take on its own: its content size, else the one its constraints
    // give it, else the size it had before the stack sized it.
    CGSize naturalSize(const UIView& view) const;
    // That last one: the size of a view with no content size and no constraints of its own.
    CGSize placedSize(const UIView& view) const;
    void layoutSubviews() override;
    void willRemoveSubview(UIView* subview) override;

    // Changes whenever the arranged views change or one of them is hidden or shown, and is never the same
    // for two stacks: layout looks through the arrangement again only when it has changed.
    std::uint64_t arrangementVersion() const { return arrangementVersion_; }

private:
    friend class UIView;  // tells the stack when a subview is hidden or shown

    static std::uint64_t nextArrangementVersion();
    void arrangementDidChange() { arrangementVersion_ = nextArrangementVersion(); }
    std::vector<UIView*> visibleArranged() const;
    CGFloat spacingAfter(const UIView* view) const;

    Axis axis_ = Axis::horizontal;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;
    std::uint64_t arrangementVersion_ = nextArrangementVersion();
    std::vector<std::shared_ptr<UIView>> arranged_;
    std::map<const UIView*, CGFloat> customSpacing_;
    // For views without a size of their own: the size they had before layout sized them, and the size
    // layout last gave them (a different current size means someone else changed it).
    struct Sizing {
        CGSize natural;
        CGSize assigned;
    };
    mutable std::map<const UIView*, Sizing> sizing_;
};

}  // namespace vyn
