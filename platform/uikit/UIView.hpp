#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGAffineTransform.hpp"
#include "coregraphics/CGRect.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/CALayerDelegate.hpp"
#include "uikit/LayoutItem.hpp"
#include "uikit/NSLayoutAnchor.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/NSLayoutDimension.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIEdgeInsets.hpp"
#include "uikit/UILayoutGuide.hpp"
#include "uikit/UILayoutPriority.hpp"
#include "uikit/UIResponder.hpp"
#include "uikit/UIViewAnimationOptions.hpp"

namespace vyn {

class UIGestureRecognizer;
class UIViewController;
class UIWindow;

// A rectangle on screen and the root of everything shown: it owns its subviews (in back-to-front order),
// its backing layer, its layout guides, the constraints installed on it and its gesture recognisers. Its
// superview, window and view controller are plain back pointers that the owners keep up to date, so they
// are valid from inside constructors and never dangle.
//
// Geometry: `frame` is in the superview's coordinates, `bounds` in the view's own (a scroll view moves its
// bounds origin), `center` is the frame's centre. `transform` turns the bounds about their centre: the frame
// is then the box around the turned bounds, while layout, like the platform's, works on bounds and centre.
// A size change marks the view for layout.
//
// Layout: `setNeedsLayout` marks the view; the window lays out marked views on the next turn of the main run
// loop, and `layoutIfNeeded` does it at once. Both go through the one LayoutEngine, which turns active
// constraints into frames and runs `layoutSubviews` of every marked view top-down.
//
// The backing layer is made on first use by `makeLayer` (the platform's layerClass), so a subclass can
// give the view its own kind of layer (a base class's constructor must therefore leave `layer()` alone).
// It mirrors the view's geometry, colour, alpha, hidden flag and clipping, and holds the layers of the
// subviews in the same order.
//
// Main thread only.
class UIView : public UIResponder, public LayoutItem, public CALayerDelegate {
public:
    enum class ContentMode {
        scaleToFill,
        scaleAspectFit,
        scaleAspectFill,
        redraw,
        center,
        top,
        bottom,
        left,
        right,
        topLeft,
        topRight,
        bottomLeft,
        bottomRight,
    };
    using Axis = NSLayoutConstraint::Axis;

    static constexpr CGFloat noIntrinsicMetric = -1;
    static constexpr CGSize layoutFittingCompressedSize{0, 0};
    static constexpr CGSize layoutFittingExpandedSize{1e7, 1e7};

    explicit UIView(const CGRect& frame = CGRect::zero());
    ~UIView() override;

    // Geometry.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    CGPoint center() const { return center_; }
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return transform_; }
    void setTransform(const CGAffineTransform& transform);
    // From this view's bounds coordinates into its superview's.
    CGAffineTransform transformToSuperview() const;

    // The backing layer.
    const std::shared_ptr<CALayer>& layer() const;

    // The tree.
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    UIWindow* window() const { return window_; }
    // Adds on top; a subview already here moves to the top. Adding a view to itself or to one of its own
    // subviews is refused.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // A sibling that is not a subview makes these add on top.
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const UIView* sibling);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const UIView* sibling);
    void bringSubviewToFront(const UIView* view);
    void sendSubviewToBack(const UIView* view);
    void exchangeSubview(std::size_t index1, std::size_t index2);
    // Leaves the superview, taking down the constraints that tie this subtree to views outside it.
    void removeFromSuperview();
    // Whether this view is `view` or lies below it.
    bool isDescendant(const UIView* view) const;
    UIView* viewWithTag(int tag);

    virtual void willMoveToSuperview(UIView* newSuperview);
    virtual void didMoveToSuperview();
    virtual void willMoveToWindow(UIWindow* newWindow);
    virtual void didMoveToWindow();
    virtual void didAddSubview(UIView* subview);
    virtual void willRemoveSubview(UIView* subview);

    // Appearance.
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    std::optional<UIColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::optional<UIColor> color);
    // The view's own tint, else its superview's, else the system blue.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);
    virtual void tintColorDidChange();
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }

    // Layout items and guides.
    UIView* owningView() const override { return const_cast<UIView*>(this); }
    CGRect layoutFrame() const override { return frame(); }
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const UIEdgeInsets& margins);
    // The part of the view that the window's safe area does not cover, as insets of its bounds; zero
    // outside a window.
    UIEdgeInsets safeAreaInsets() const;
    UILayoutGuide& safeAreaLayoutGuide() const { return *safeAreaGuide_; }
    // `safe` (in window coordinates) less what the bars of containing controllers cover of `view` and its
    // ancestors, whose rectangles in the window `rectOf` gives.
    static CGRect clearOfBars(const UIView& view, const CGRect& safe,
                              const std::function<CGRect(const UIView&)>& rectOf);
    UILayoutGuide& layoutMarginsGuide() const { return *marginsGuide_; }
    const std::vector<std::shared_ptr<UILayoutGuide>>& layoutGuides() const { return guides_; }
    void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    void removeLayoutGuide(const UILayoutGuide* guide);

    // Constraints installed on this view.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }
    // Installs (and activates) the constraint on this view.
    void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    void removeConstraint(const NSLayoutConstraint* constraint);
    void removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    UILayoutPriority contentHuggingPriority(Axis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, Axis axis);
    UILayoutPriority contentCompressionResistancePriority(Axis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, Axis axis);
    // The size the content wants; noIntrinsicMetric in a dimension it has no opinion about.
    virtual CGSize intrinsicContentSize() const;
    // For content that wraps (multi-line text, stacks holding it): the height it needs when `width` wide.
    // Nothing for content whose height does not depend on its width.
    virtual std::optional<CGFloat> heightForWidth(CGFloat width) const;
    void invalidateIntrinsicContentSize();
    // The size layout would give this view, as close to `targetSize` as its constraints allow.
    CGSize systemLayoutSizeFitting(CGSize targetSize);
    CGSize systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                   UILayoutPriority verticalFittingPriority);

    virtual void updateConstraints();
    void setNeedsUpdateConstraints() { needsUpdateConstraints_ = true; }
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    void updateConstraintsIfNeeded();

    // Layout.
    virtual void layoutSubviews();
    void setNeedsLayout();
    void layoutIfNeeded();
    bool needsLayout() const { return needsLayout_; }
    // For layout engines: clears the mark and runs layoutSubviews, wrapped in the view controller's
    // will/did-layout callbacks when this is a controller's view.
    void performLayoutSubviews();

    // Drawing. `draw` paints the view's own content in its bounds into the current context.
    virtual void draw(const CGRect& rect);
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    void drawLayer(const CALayer& layer, CGContext& context) override;
    // For a view whose `draw` depends on nothing but its bounds and state whose setters call
    // setNeedsDisplay: what it drew is kept until it is marked again, as the platform keeps a view's
    // backing store. Off by default, so that every other view draws each frame.
    void setKeepsDrawingUntilMarked(bool keeps) { keepsDrawing_ = keeps; }
    bool keepsDrawingUntilMarked() const { return keepsDrawing_; }
    std::optional<std::uint64_t> drawingRevision() const override;

    // Hit testing and coordinates.
    // The deepest visible, interactive view under `point` (in this view's coordinates), or nullptr.
    virtual UIView* hitTest(CGPoint point, const UIEvent* event);
    virtual bool pointInside(CGPoint point, const UIEvent* event) const;
    // From this view's coordinates to `view`'s; nullptr means the window (the root of the tree).
    CGPoint convert(CGPoint point, const UIView* view) const;
    CGRect convert(const CGRect& rect, const UIView* view) const;
    CGPoint convertFrom(CGPoint point, const UIView* view) const;
    CGRect convertFrom(const CGRect& rect, const UIView* view) const;

    // Gesture recognisers, owned by the view.
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const UIGestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const {
        return recognizers_;
    }

    // Responder chain: the view controller whose view this is, else the superview.
    UIResponder* next() const override;
    // Only a view in a window can become first responder.
    bool becomeFirstResponder() override;
    // Resigns the first responder when it is this view or below it; true when none is left here.
    bool endEditing(bool force);

    // Animations: the block's changes apply at once; the completion runs with true after delay and
    // duration have passed on the main run loop's clock. Each call is recorded (see animationLog).
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, Animations animations, Completion completion = nullptr);
    static void animate(double duration, double delay, UIViewAnimationOptions options, Animations animations,
                        Completion completion = nullptr);
    static void animate(double duration, double delay, CGFloat dampingRatio, CGFloat initialSpringVelocity,
                        UIViewAnimationOptions options, Animations animations,
                        Completion completion = nullptr);
    static void transition(UIView* view, double duration, UIViewAnimationOptions options,
                           Animations animations, Completion completion = nullptr);
    // Runs `actions` with animations off: animations started inside complete on the next turn.
    static void performWithoutAnimation(const std::function<void()>& actions);
    static bool areAnimationsEnabled();

    struct AnimationRecord {
        enum class Kind { animate, spring, transition };
        Kind kind = Kind::animate;
        double duration = 0;
        double delay = 0;
        CGFloat dampingRatio = 0;
        CGFloat initialSpringVelocity = 0;
        UIViewAnimationOptions options = UIViewAnimationOptions::none;
        // False for animations started while animations were off.
        bool animated = true;
    };
    // The most recent animations (up to 256), oldest first; for tests and diagnostics.
    static const std::vector<AnimationRecord>& animationLog();
    static void clearAnimationLog();

protected:
    // The platform's layerClass: the kind of layer this view is backed by.
    virtual std::shared_ptr<CALayer> makeLayer() const;

private:
    friend class NSLayoutConstraint;
    friend class UIViewController;
    friend class UIWindow;

    void insertSubviewAt(const std::shared_ptr<UIView>& view, std::size_t index);
    void placeSubview(const std::shared_ptr<UIView>& view, std::size_t at);
    void moveSubview(const UIView* view, std::size_t index);
    std::size_t indexOf(const UIView* view) const;
    void syncLayerGeometry() const;
    void sizeDidChange(CGSize oldSize);
    void setWindowRecursively(UIWindow* window);
    void detachConstraintsLeavingTree();
    void scheduleLayout();

    CGPoint center_;
    CGRect bounds_;
    CGAffineTransform transform_;
    UIView* superview_ = nullptr;
    UIWindow* window_ = nullptr;
    UIViewController* viewController_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    mutable std::shared_ptr<CALayer> layer_;

    bool hidden_ = false;
    CGFloat alpha_ = 1;
    std::optional<UIColor> backgroundColor_;
    std::optional<UIColor> tintColor_;
    ContentMode contentMode_ = ContentMode::scaleToFill;
    bool clipsToBounds_ = false;
    bool userInteractionEnabled_ = true;
    int tag_ = 0;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;

    bool translatesAutoresizingMask_ = true;
    UIEdgeInsets layoutMargins_{8, 8, 8, 8};
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
    std::shared_ptr<UILayoutGuide> marginsGuide_;
    std::vector<std::shared_ptr<UILayoutGuide>> guides_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    UILayoutPriority hugging_[2] = {UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    UILayoutPriority compression_[2] = {UILayoutPriorityDefaultHigh, UILayoutPriorityDefaultHigh};
    bool needsUpdateConstraints_ = true;
    bool needsLayout_ = true;
    // Revisions of what views draw, never the same twice.
    static std::uint64_t nextDisplayRevision();
    bool needsDisplay_ = true;
    bool keepsDrawing_ = false;
    std::uint64_t displayRevision_ = nextDisplayRevision();
    std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers_;
};

}  // namespace vyn
