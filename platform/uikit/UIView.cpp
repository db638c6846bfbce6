/*
 * Keeps the tree of views with their geometry, layers, layout flags, hit testing and responder
 * links. A view stores its centre, bounds and transform, and its frame is worked out from them;
 * once layer() has made a layer, the setters pass their changes on to it. Parents own subviews
 * through shared pointers, while superview_ is a plain pointer back that has to be cleared on
 * removal or destruction. insertSubviewAt and removeFromSuperview join a view to a parent and take
 * it away again, and they fix the order of hooks, window changes and layout requests.
 */
#include "uikit/UIView.hpp"

#include <algorithm>
#include <cmath>

#include "coregraphics/CGContext.hpp"
#include "log/Logger.hpp"
#include "quartzcore/StackRoom.hpp"
#include "uikit/LayoutEngine.hpp"
#include "uikit/UIGestureRecognizer.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

namespace {

// The slot of an axis in the hugging_ and compression_ arrays.
std::size_t axisIndex(UIView::Axis axis) {
    return axis == UIView::Axis::horizontal ? 0 : 1;
}

// Climbs to the view that has no superview. That view's own centre and transform are not applied,
// so the result is in its bounds coordinates, which for a view in a window are the window's.
CGPoint toRoot(const UIView* view, CGPoint point) {
    for (; view->superview() != nullptr; view = view->superview()) {
        point = point.applying(view->transformToSuperview());
    }
    return point;
}

// The reverse of toRoot. The recursion reaches the root first and then undoes one view's transform
// after another on the way back down, since the outermost has to be undone first.
CGPoint fromRoot(const UIView* view, CGPoint point) {
    if (view->superview() != nullptr) {
        point = fromRoot(view->superview(), point).applying(view->transformToSuperview().inverted());
    }
    return point;
}

// The box around `rect`'s corners mapped by `map`: a turned rectangle's frame.
template <class Map>
CGRect boxAround(const CGRect& rect, Map map) {
    const CGPoint corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
    // The null rectangle adds nothing to a union, so the box starts from the first corner; a zero
    // rectangle would pull the origin into it.
    CGRect box = CGRect::null();
    for (const CGPoint& corner : corners) {
        box = box.unionWith(CGRect(map(corner), CGSize{}));
    }
    return box;
}

// Places `view`'s layer among the sublayers to match its place among the subviews.
void restackLayer(CALayer& layer, const std::vector<std::shared_ptr<UIView>>& subviews, std::size_t at) {
    // The layer is placed relative to the next view's layer, not by number, so sublayers that
    // belong to no view do not upset the count.
    const std::shared_ptr<CALayer>& viewLayer = subviews[at]->layer();
    if (at + 1 < subviews.size()) {
        layer.insertSublayerBelow(viewLayer, subviews[at + 1]->layer().get());
    } else {
        layer.addSublayer(viewLayer);
    }
}

}  // namespace

// A frame of (10, 20, 100, 40) is stored as centre (60, 40) and bounds (0, 0, 100, 40). The two
// built-in guides point back with a plain pointer, which the destructor clears.
UIView::UIView(const CGRect& frame)
    : center_{frame.midX(), frame.midY()},
      bounds_(0, 0, frame.size.width, frame.size.height),
      safeAreaGuide_(std::make_shared<UILayoutGuide>(UILayoutGuide::Kind::safeArea)),
      marginsGuide_(std::make_shared<UILayoutGuide>(UILayoutGuide::Kind::layoutMargins)) {
    safeAreaGuide_->owningView_ = this;
    safeAreaGuide_->setIdentifier("UIViewSafeAreaLayoutGuide");
    marginsGuide_->owningView_ = this;
    marginsGuide_->setIdentifier("UIViewLayoutMarginsGuide");
}

// Subviews, constraints, guides, recognisers and the layer are shared and may outlive the view, so
// their pointers back to it are cleared here.
UIView::~UIView() {
    for (const auto& subview : subviews_) {
        subview->superview_ = nullptr;
        subview->setWindowRecursively(nullptr);
    }
    for (const auto& constraint : constraints_) {
        constraint->owner_ = nullptr;
    }
    for (const auto& guide : guides_) {
        guide->owningView_ = nullptr;
    }
    safeAreaGuide_->owningView_ = nullptr;
    marginsGuide_->owningView_ = nullptr;
    for (const auto& recognizer : recognizers_) {
        recognizer->view_ = nullptr;
    }
    // Someone else may have become the layer's delegate, and that one is left in place.
    if (layer_ != nullptr && layer_->delegate() == this) {
        layer_->setDelegate(nullptr);
    }
}

// Geometry.

CGRect UIView::frame() const {
    // The box is centred on zero because the transform turns about the view's centre. A 100 by 50
    // view at centre (100, 100), turned by 90 degrees, has the frame (75, 50, 50, 100).
    const CGRect box(-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width,
                     bounds_.size.height);
    const CGRect turned = transform_.isIdentity() ? box : box.applying(transform_);
    return CGRect(center_.x + turned.origin.x, center_.y + turned.origin.y, turned.size.width,
                  turned.size.height);
}

void UIView::setFrame(const CGRect& frame) {
    const CGSize oldSize = bounds_.size;
    // Under a scale the bounds are the frame unscaled; other transforms keep the bounds' size.
    if (transform_.b == 0 && transform_.c == 0 && transform_.a != 0 && transform_.d != 0) {
        // The absolute value keeps sizes positive under a mirroring scale: a = -2 and a frame
        // width of 200 give a bounds width of 100.
        bounds_.size = {frame.size.width / std::abs(transform_.a),
                        frame.size.height / std::abs(transform_.d)};
    }
    center_ = {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    syncLayerGeometry();
    sizeDidChange(oldSize);
}

void UIView::setBounds(const CGRect& bounds) {
    const CGRect old = bounds_;
    bounds_ = bounds;
    syncLayerGeometry();
    // A new origin shifts the coordinates the subviews sit in, as scrolling does, so it asks for
    // layout even when the size stays the same.
    if (old.origin != bounds.origin) {
        setNeedsLayout();
    }
    sizeDidChange(old.size);
}

void UIView::setCenter(CGPoint center) {
    center_ = center;
    syncLayerGeometry();
}

// Bounds and centre stay as they are; frame() reflects the transform the next time it is asked. A
// layer made later picks the transform up in layer().
void UIView::setTransform(const CGAffineTransform& transform) {
    transform_ = transform;
    if (layer_ != nullptr) {
        layer_->setTransform(CATransform3DMakeAffineTransform(transform));
    }
}

CGAffineTransform UIView::transformToSuperview() const {
    if (transform_.isIdentity()) {
        // The plain offset, so that untransformed coordinates stay exact.
        const CGRect box = frame();
        // With the frame at (10, 20) and the bounds' origin at (0, 30) the offset is (10, -10), so
        // the point (0, 30) lands on the frame's corner.
        return CGAffineTransform::makeTranslation(box.origin.x - bounds_.origin.x,
                                                  box.origin.y - bounds_.origin.y);
    }
    // Applied in reading order: the middle of the bounds moves to zero, the transform acts there,
    // and the result moves to the centre in the superview.
    return CGAffineTransform::makeTranslation(-bounds_.origin.x - bounds_.size.width / 2,
                                              -bounds_.origin.y - bounds_.size.height / 2)
        .concatenating(transform_)
        .concatenating(CGAffineTransform::makeTranslation(center_.x, center_.y));
}

// Asking only on a real change lets layoutSubviews set the same sizes again without requesting
// another pass.
void UIView::sizeDidChange(CGSize oldSize) {
    if (oldSize != bounds_.size) {
        setNeedsLayout();
    }
}

void UIView::syncLayerGeometry() const {
    if (layer_ != nullptr) {
        layer_->setBounds(bounds_);
        layer_->setPosition(center_);
    }
}

// Layer.

std::shared_ptr<CALayer> UIView::makeLayer() const {
    return std::make_shared<CALayer>();
}

// Makes the layer on first use and copies into it the state the setters have stored so far. It is
// const because the layer is a cache of that state.
const std::shared_ptr<CALayer>& UIView::layer() const {
    if (layer_ == nullptr) {
        // Stored before the tree is walked, which ends the mutual recursion: a child's layer asks
        // for its parent's, the parent goes through its subviews, and the child then returns the
        // layer it already has.
        layer_ = makeLayer();
        layer_->setDelegate(const_cast<UIView*>(this));
        syncLayerGeometry();
        layer_->setTransform(CATransform3DMakeAffineTransform(transform_));
        layer_->setHidden(hidden_);
        layer_->setOpacity(static_cast<float>(alpha_));
        layer_->setMasksToBounds(clipsToBounds_);
        if (backgroundColor_) {
            layer_->setBackgroundColor(backgroundColor_->cgColor());
        }
        // Made down and up a tree as deep as the views go, on fresh stacks when it runs short.
        for (const auto& subview : subviews_) {
            // Added in subview order, so that later subviews lie in front.
            StackRoom::run([&] { layer_->addSublayer(subview->layer()); });
        }
        // A view's layer always sits in its superview's layer, as on the platform, where no layer is lazy.
        if (superview_ != nullptr) {
            StackRoom::run([this] { superview_->layer(); });
        }
    }
    return layer_;
}

// Tree.

std::size_t UIView::indexOf(const UIView* view) const {
    // Gives subviews_.size() when the view is not found, and callers test for that value.
    auto found = std::find_if(subviews_.begin(), subviews_.end(),
                              [view](const auto& candidate) { return candidate.get() == view; });
    return static_cast<std::size_t>(found - subviews_.begin());
}

// A view counts as its own descendant, which insertSubview and endEditing rely on.
bool UIView::isDescendant(const UIView* view) const {
    for (const UIView* v = this; v != nullptr; v = v->superview_) {
        if (v == view) {
            return true;
        }
    }
    return false;
}

// Searches depth first, this view before its subviews, so with duplicate tags the first one met
// wins.
UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag) {
        return this;
    }
    for (const auto& subview : subviews_) {
        if (UIView* found = subview->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    // An index past the end is brought back to the end in insertSubviewAt, which puts the view in
    // front.
    insertSubview(view, subviews_.size() + 1);
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (view == nullptr) {
        return;
    }
    // Adding an ancestor or the view itself would close a loop in the tree, and walks up
    // superview_ would not end.
    if (isDescendant(view.get())) {
        Logger::e("UIView: refusing to add a view to itself or to one of its subviews");
        return;
    }
    insertSubviewAt(view, index);
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const UIView* sibling) {
    if (view != nullptr && view.get() != sibling) {
        // An unknown sibling gives the index past the last subview, so the view goes to the front.
        placeSubview(view, indexOf(sibling));
    }
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const UIView* sibling) {
    if (view != nullptr && view.get() != sibling) {
        const std::size_t at = indexOf(sibling);
        placeSubview(view, at == subviews_.size() ? at : at + 1);
    }
}

// Puts `view` at slot `at` of the subviews as they are now (before it leaves its old slot, when here).
void UIView::placeSubview(const std::shared_ptr<UIView>& view, std::size_t at) {
    if (view->superview_ != this) {
        insertSubview(view, at);
        return;
    }
    // Taking the view out shifts later slots down by one. In [A, B, C], moving A above C asks for
    // slot 3, which becomes 2 and gives [B, C, A]; moving C below B keeps slot 1 and gives [A, C,
    // B].
    moveSubview(view.get(), indexOf(view.get()) < at ? at - 1 : at);
}

void UIView::bringSubviewToFront(const UIView* view) {
    moveSubview(view, subviews_.size());
}

void UIView::sendSubviewToBack(const UIView* view) {
    moveSubview(view, 0);
}

void UIView::exchangeSubview(std::size_t index1, std::size_t index2) {
    if (index1 >= subviews_.size() || index2 >= subviews_.size() || index1 == index2) {
        return;
    }
    const std::shared_ptr<UIView> first = subviews_[std::min(index1, index2)];
    const std::shared_ptr<UIView> second = subviews_[std::max(index1, index2)];
    // The later view moves first, which leaves the earlier one next to it. Exchanging 0 and 2 in
    // [A, B, C, D] gives [C, A, B, D] and then [C, B, A, D].
    moveSubview(second.get(), std::min(index1, index2));
    moveSubview(first.get(), std::max(index1, index2));
}

// Reorders within the same parent, so no superview or window hooks run. The index counts slots
// after the view has been taken out, and a view that is not a subview is ignored.
void UIView::moveSubview(const UIView* view, std::size_t index) {
    const std::size_t from = indexOf(view);
    if (from == subviews_.size()) {
        return;
    }
    // Holds the view while the list has no pointer to it.
    const std::shared_ptr<UIView> keep = subviews_[from];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(from));
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (layer_ != nullptr) {
        restackLayer(*layer_, subviews_, index);
    }
}

void UIView::insertSubviewAt(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (view->superview_ == this) {
        moveSubview(view.get(), std::min(index, subviews_.size()));
        return;
    }
    // The parameter may refer to an entry in the old parent's list, which removal erases; the copy
    // keeps both pointer and view alive.
    const std::shared_ptr<UIView> keep = view;
    if (keep->superview_ != nullptr) {
        keep->removeFromSuperview();
    }
    keep->willMoveToSuperview(this);
    // Limited again here, because leaving the old parent and the hook above may have changed the
    // list.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superview_ = this;
    if (layer_ != nullptr) {
        restackLayer(*layer_, subviews_, index);
    }
    // The window follows after the superview is set, so window hooks find the view in its new
    // place.
    keep->setWindowRecursively(window_);
    keep->didMoveToSuperview();
    didAddSubview(keep.get());
    keep->setNeedsLayout();
    setNeedsLayout();
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (parent == nullptr) {
        return;
    }
    // The parent's list may hold the last owner, and erasing that entry would destroy the view in
    // the middle of this method. The view must be owned by a shared pointer, or shared_from_this
    // throws.
    const auto keep = std::static_pointer_cast<UIView>(shared_from_this());
    // Has to run while superview_ is still set, since it climbs that chain to find the
    // constraints.
    detachConstraintsLeavingTree();
    willMoveToSuperview(nullptr);
    parent->willRemoveSubview(this);
    setWindowRecursively(nullptr);
    // The position is looked up at the last moment, as the hooks above may have changed the order.
    parent->subviews_.erase(parent->subviews_.begin() + static_cast<std::ptrdiff_t>(parent->indexOf(this)));
    superview_ = nullptr;
    if (layer_ != nullptr) {
        layer_->removeFromSuperlayer();
    }
    didMoveToSuperview();
    parent->setNeedsLayout();
}

// Uninstalls constraints held by ancestors that have an end inside this subtree. One held by the
// parent that ties a label to the parent's edge goes when the label leaves, while constraints held
// within the subtree stay.
void UIView::detachConstraintsLeavingTree() {
    for (UIView* ancestor = superview_; ancestor != nullptr; ancestor = ancestor->superview_) {
        // A copy, so that uninstalling may change the ancestor's own list during the loop.
        const auto installed = ancestor->constraints_;
        for (const auto& constraint : installed) {
            const auto inside = [this](LayoutItem* item) {
                return item != nullptr && item->owningView() != nullptr &&
                       item->owningView()->isDescendant(this);
            };
            if (inside(constraint->firstItem()) || inside(constraint->secondItem())) {
                constraint->uninstall();
            }
        }
    }
}

void UIView::setWindowRecursively(UIWindow* window) {
    // An unchanged window ends the walk for the whole subtree, with no hooks called.
    if (window_ == window) {
        return;
    }
    willMoveToWindow(window);
    window_ = window;
    // Comes after window_ is cleared but before the subviews are walked; each of them makes the
    // same check for itself.
    if (window == nullptr && isFirstResponder()) {
        resignFirstResponder();
    }
    // A copy, because window hooks may add or remove subviews during the loop.
    const auto subviews = subviews_;
    for (const auto& subview : subviews) {
        subview->setWindowRecursively(window);
    }
    didMoveToWindow();
    if (viewController_ != nullptr) {
        viewController_->viewDidMoveToWindow();
    }
    // A layout request made outside a window just sets the flag, so it is passed on to the window
    // here.
    if (window != nullptr && needsLayout_) {
        scheduleLayout();
    }
}

void UIView::willMoveToSuperview(UIView*) {}
void UIView::didMoveToSuperview() {}
void UIView::willMoveToWindow(UIWindow*) {}
void UIView::didMoveToWindow() {}
void UIView::didAddSubview(UIView*) {}
void UIView::willRemoveSubview(UIView*) {}

// Appearance.

void UIView::setHidden(bool hidden) {
    if (hidden_ == hidden) {
        return;
    }
    hidden_ = hidden;
    if (layer_ != nullptr) {
        layer_->setHidden(hidden);
    }
    // A stack view's arrangement depends on which views are hidden, so it is told before the
    // general layout request.
    if (auto* stack = dynamic_cast<UIStackView*>(superview_)) {
        stack->arrangementDidChange();
    }
    if (superview_ != nullptr) {
        superview_->setNeedsLayout();
    }
}

void UIView::setAlpha(CGFloat alpha) {
    alpha_ = alpha;
    if (layer_ != nullptr) {
        layer_->setOpacity(static_cast<float>(alpha));
    }
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    backgroundColor_ = color;
    if (layer_ != nullptr) {
        layer_->setBackgroundColor(color ? std::optional<CGColor>(color->cgColor()) : std::nullopt);
    }
}

// Looks up the tree for the nearest view with a tint of its own and ends at system blue. Nothing
// inherited is stored, so moving a view can change its tint.
UIColor UIView::tintColor() const {
    if (tintColor_) {
        return *tintColor_;
    }
    return superview_ != nullptr ? superview_->tintColor() : UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    tintColor_ = color;
    // Views that inherit their tint hear about it too.
    std::function<void(UIView&)> notify = [&notify](UIView& view) {
        view.tintColorDidChange();
        for (const auto& subview : view.subviews_) {
            // A subview with its own tint stops the walk, as the views beneath it take theirs from
            // there or nearer.
            if (!subview->tintColor_) {
                notify(*subview);
            }
        }
    };
    notify(*this);
}

void UIView::tintColorDidChange() {}

void UIView::setContentMode(ContentMode mode) {
    contentMode_ = mode;
    setNeedsDisplay();
}

void UIView::setClipsToBounds(bool clips) {
    clipsToBounds_ = clips;
    if (layer_ != nullptr) {
        layer_->setMasksToBounds(clips);
    }
}

// Layout items, guides, constraints.

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translatesAutoresizingMask_ == translates) {
        return;
    }
    // The superview is asked for layout, as it places this view; a view without one asks itself.
    translatesAutoresizingMask_ = translates;
    (superview_ != nullptr ? superview_ : this)->setNeedsLayout();
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
    layoutMargins_ = margins;
    setNeedsLayout();
}

// Measures how far the bounds reach past the safe area in window coordinates. With a safe top of
// 50, a view whose top is at 30 gets an inset of 20, and one at 100 gets 0 instead of -50. Outside
// a window the insets are zero.
UIEdgeInsets UIView::safeAreaInsets() const {
    if (window_ == nullptr) {
        return {};
    }
    const CGRect safe = clearOfBars(*this, window_->windowSafeAreaInsets().inset(window_->bounds()),
                                    [](const UIView& view) { return view.convert(view.bounds_, nullptr); });
    const CGRect inWindow = convert(bounds_, nullptr);
    const auto clamp = [](CGFloat value, CGFloat limit) {
        // std::clamp needs its upper limit to be no less than the lower one, hence the inner max.
        return std::clamp(value, 0.0, std::max(0.0, limit));
    };
    return {clamp(safe.minY() - inWindow.minY(), bounds_.size.height),
            clamp(safe.minX() - inWindow.minX(), bounds_.size.width),
            clamp(inWindow.maxY() - safe.maxY(), bounds_.size.height),
            clamp(inWindow.maxX() - safe.maxX(), bounds_.size.width)};
}

// Climbs from the view and narrows the safe area by the bars of each controller met on the way.
// With a safe top of 20, a controller's view at 0 with a bar of 44 moves it to 44. An edge can
// only move inwards, and rectOf has to answer in the coordinates of safe.
CGRect UIView::clearOfBars(const UIView& view, const CGRect& safe,
                           const std::function<CGRect(const UIView&)>& rectOf) {
    CGFloat top = safe.minY(), left = safe.minX(), bottom = safe.maxY(), right = safe.maxX();
    for (const UIView* item = &view; item != nullptr; item = item->superview_) {
        if (item->viewController_ == nullptr) {
            continue;
        }
        const UIEdgeInsets bars = item->viewController_->containerBarInsets();
        if (bars != UIEdgeInsets{}) {
            const CGRect rect = rectOf(*item);
            top = std::max(top, rect.minY() + bars.top);
            left = std::max(left, rect.minX() + bars.left);
            bottom = std::min(bottom, rect.maxY() - bars.bottom);
            right = std::min(right, rect.maxX() - bars.right);
        }
    }
    return CGRect(left, top, std::max<CGFloat>(0, right - left), std::max<CGFloat>(0, bottom - top));
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    if (guide == nullptr || guide->owningView_ == this) {
        return;
    }
    // A guide has one owner at a time, so it leaves the old one before joining this view.
    if (guide->owningView_ != nullptr) {
        guide->owningView_->removeLayoutGuide(guide.get());
    }
    guide->owningView_ = this;
    guides_.push_back(guide);
}

void UIView::removeLayoutGuide(const UILayoutGuide* guide) {
    auto found =
        std::find_if(guides_.begin(), guides_.end(), [guide](const auto& g) { return g.get() == guide; });
    if (found != guides_.end()) {
        (*found)->owningView_ = nullptr;
        guides_.erase(found);
    }
}

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (constraint != nullptr) {
        constraint->install(this);
    }
}

void UIView::addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        addConstraint(constraint);
    }
}

void UIView::removeConstraint(const NSLayoutConstraint* constraint) {
    for (const auto& installed : constraints_) {
        if (installed.get() == constraint) {
            // Returns straight afterwards, as uninstalling may change the list being looped over.
            installed->uninstall();
            return;
        }
    }
}

void UIView::removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        removeConstraint(constraint.get());
    }
}

UILayoutPriority UIView::contentHuggingPriority(Axis axis) const {
    return hugging_[axisIndex(axis)];
}

// The priority weighs the intrinsic size, so the layout engine is told as if that size had
// changed.
void UIView::setContentHuggingPriority(UILayoutPriority priority, Axis axis) {
    hugging_[axisIndex(axis)] = priority;
    invalidateIntrinsicContentSize();
}

UILayoutPriority UIView::contentCompressionResistancePriority(Axis axis) const {
    return compression_[axisIndex(axis)];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, Axis axis) {
    compression_[axisIndex(axis)] = priority;
    invalidateIntrinsicContentSize();
}

// No natural size on either axis. Subclasses with content override this, as UITextField does.
CGSize UIView::intrinsicContentSize() const {
    return {noIntrinsicMetric, noIntrinsicMetric};
}

std::optional<CGFloat> UIView::heightForWidth(CGFloat) const {
    return std::nullopt;
}

void UIView::invalidateIntrinsicContentSize() {
    LayoutEngine::shared().intrinsicContentSizeDidChange(*this);
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) {
    // Both axes use the low fitting priority, so the target is a wish that stronger constraints
    // may override.
    return systemLayoutSizeFitting(targetSize, UILayoutPriorityFittingSizeLevel,
                                   UILayoutPriorityFittingSizeLevel);
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                       UILayoutPriority verticalFittingPriority) {
    return LayoutEngine::shared().fittingSize(*this, targetSize, horizontalFittingPriority,
                                              verticalFittingPriority);
}

void UIView::updateConstraints() {
    needsUpdateConstraints_ = false;
}

void UIView::updateConstraintsIfNeeded() {
    if (needsUpdateConstraints_) {
        updateConstraints();
        // Cleared again here for an override of updateConstraints that does not call the base
        // method.
        needsUpdateConstraints_ = false;
    }
}

// Layout.

void UIView::layoutSubviews() {}

void UIView::setNeedsLayout() {
    needsLayout_ = true;
    scheduleLayout();
}

// Without a window nothing can be scheduled; needsLayout_ then waits for setWindowRecursively.
void UIView::scheduleLayout() {
    if (window_ != nullptr) {
        window_->scheduleLayoutPass();
    }
}

void UIView::layoutIfNeeded() {
    LayoutEngine::shared().layoutIfNeeded(*this);
}

void UIView::performLayoutSubviews() {
    // Cleared before the callbacks, so that a request made during layout is kept for a later pass.
    needsLayout_ = false;
    if (viewController_ != nullptr) {
        viewController_->viewWillLayoutSubviews();
    }
    layoutSubviews();
    if (viewController_ != nullptr) {
        viewController_->viewDidLayoutSubviews();
    }
}

// Drawing.

void UIView::draw(const CGRect&) {}

// One counter serves all views, so two views do not share a number unless both still have their
// starting value.
std::uint64_t UIView::nextDisplayRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

void UIView::setNeedsDisplay() {
    needsDisplay_ = true;
    displayRevision_ = nextDisplayRevision();
}

// Without keepsDrawing_ there is no revision to compare with an earlier drawing.
std::optional<std::uint64_t> UIView::drawingRevision() const {
    return keepsDrawing_ ? std::optional<std::uint64_t>(displayRevision_) : std::nullopt;
}

void UIView::drawLayer(const CALayer&, CGContext& context) {
    // The drawing stack holds shared pointers; this one borrows the context for the call.
    UIGraphicsPushContext(std::shared_ptr<CGContext>(std::shared_ptr<CGContext>(), &context));
    // Draws the whole bounds, with the context on the stack for UIGraphicsGetCurrentContext to
    // find.
    draw(bounds_);
    UIGraphicsPopContext();
    needsDisplay_ = false;
}

// Hit testing and coordinates.

UIView* UIView::hitTest(CGPoint point, const UIEvent* event) {
    // The point is in this view's coordinates. Failing here rules out the subviews too, so a part
    // of a subview outside these bounds is not hit unless pointInside is overridden.
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01 || !pointInside(point, event)) {
        return nullptr;
    }
    const auto subviews = subviews_;
    // Goes from the last subview to the first, because later ones lie in front.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        const CGPoint inSubview = (*it)->convertFrom(point, this);
        if (UIView* hit = (*it)->hitTest(inSubview, event)) {
            return hit;
        }
    }
    return this;
}

bool UIView::pointInside(CGPoint point, const UIEvent*) const {
    return bounds_.contains(point);
}

// Goes by way of the root, so both views have to be in the same tree for the result to mean
// anything.
CGPoint UIView::convert(CGPoint point, const UIView* view) const {
    const CGPoint inRoot = toRoot(this, point);
    return view == nullptr ? inRoot : fromRoot(view, inRoot);
}

// Under a rotation the result is the box around the turned rectangle: 20 by 10 turned by 90
// degrees becomes 10 by 20.
CGRect UIView::convert(const CGRect& rect, const UIView* view) const {
    return boxAround(rect, [&](CGPoint corner) { return convert(corner, view); });
}

// The opposite direction to convert. For an untransformed view at (10, 20) in the root, the root
// point (15, 25) becomes (5, 5).
CGPoint UIView::convertFrom(CGPoint point, const UIView* view) const {
    const CGPoint inRoot = view == nullptr ? point : toRoot(view, point);
    return fromRoot(this, inRoot);
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* view) const {
    return boxAround(rect, [&](CGPoint corner) { return convertFrom(corner, view); });
}

// Gesture recognisers.

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (recognizer == nullptr || recognizer->view() == this) {
        return;
    }
    // A recogniser belongs to one view at a time, so it leaves its previous one first.
    if (UIView* previous = recognizer->view()) {
        previous->removeGestureRecognizer(recognizer.get());
    }
    recognizers_.push_back(recognizer);
    recognizer->view_ = this;
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer* recognizer) {
    auto found = std::find_if(recognizers_.begin(), recognizers_.end(),
                              [recognizer](const auto& r) { return r.get() == recognizer; });
    if (found != recognizers_.end()) {
        (*found)->view_ = nullptr;
        recognizers_.erase(found);
    }
}

// Responder chain.

UIResponder* UIView::next() const {
    if (viewController_ != nullptr) {
        return viewController_;
    }
    return superview_;
}

bool UIView::becomeFirstResponder() {
    if (window_ == nullptr) {
        return false;
    }
    return UIResponder::becomeFirstResponder();
}

// True when nothing in this subtree is being edited any more, including when the first responder
// was elsewhere to begin with.
bool UIView::endEditing(bool force) {
    auto* responder = dynamic_cast<UIView*>(UIResponder::current());
    if (responder == nullptr || !responder->isDescendant(this)) {
        return true;
    }
    const bool resigned = responder->resignFirstResponder();
    if (!resigned && force) {
        // Overrides the refusal by clearing the current responder directly.
        setCurrent(nullptr);
        return true;
    }
    return resigned;
}

}  // namespace vyn
