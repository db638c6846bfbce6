/*
 * Keeps a constraint's state and its place in the view tree. Activation goes through install(),
 * which picks an owner view, adds the constraint to that view's list and tells the layout engine;
 * uninstall() undoes this. The list holds a shared_ptr while owner_ is a raw pointer back, so the
 * two must change together. Changes of constant or priority reach the engine only while there is
 * an owner.
 */
#include "uikit/NSLayoutConstraint.hpp"

#include <algorithm>
#include <unordered_set>

#include "log/Logger.hpp"
#include "uikit/LayoutEngine.hpp"
#include "uikit/UIView.hpp"
#include "uikit/VisualFormat.hpp"

namespace vyn {

namespace {

// Records the chain from `a` to its root, then climbs from `b`; the first view already recorded is
// the nearest. A view counts as its own ancestor, so a label and the cell holding it give the
// cell.
UIView* commonAncestor(UIView* a, UIView* b) {
    std::unordered_set<UIView*> ancestors;
    for (UIView* v = a; v != nullptr; v = v->superview()) {
        ancestors.insert(v);
    }
    for (UIView* v = b; v != nullptr; v = v->superview()) {
        if (ancestors.contains(v)) {
            return v;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::make(LayoutItem* firstItem, Attribute firstAttribute,
                                                             Relation relation, LayoutItem* secondItem,
                                                             Attribute secondAttribute, CGFloat multiplier,
                                                             CGFloat constant) {
    return std::make_shared<NSLayoutConstraint>(firstItem, firstAttribute, relation, secondItem,
                                                secondAttribute, multiplier, constant);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> NSLayoutConstraint::constraintsWithVisualFormat(
    const std::string& format, const std::map<std::string, CGFloat>& metrics,
    const std::map<std::string, UIView*>& views) {
    return VisualFormat::constraints(format, metrics, views);
}

NSLayoutConstraint::NSLayoutConstraint(LayoutItem* firstItem, Attribute firstAttribute, Relation relation,
                                       LayoutItem* secondItem, Attribute secondAttribute, CGFloat multiplier,
                                       CGFloat constant)
    : first_(firstItem),
      firstAttribute_(firstAttribute),
      relation_(relation),
      second_(secondItem),
      secondAttribute_(secondItem != nullptr ? secondAttribute : Attribute::notAnAttribute),
      multiplier_(multiplier),
      constant_(constant) {}

NSLayoutConstraint::~NSLayoutConstraint() = default;

void NSLayoutConstraint::setConstant(CGFloat constant) {
    // Setting the same value again must not cause another layout.
    if (constant_ == constant) {
        return;
    }
    constant_ = constant;
    notifyEngine();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // Clamped before the comparison, so 1200 on a constraint already at 1000 counts as no change.
    priority = std::clamp(priority, 1.0f, UILayoutPriorityRequired);
    if (priority_ == priority) {
        return;
    }
    priority_ = priority;
    notifyEngine();
}

void NSLayoutConstraint::setActive(bool active) {
    if (active) {
        install(nullptr);
    } else {
        uninstall();
    }
}

bool NSLayoutConstraint::involves(const UIView* view) const {
    const auto matches = [view](LayoutItem* item) { return item != nullptr && item->owningView() == view; };
    return matches(firstItem()) || matches(secondItem());
}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint != nullptr) {
            constraint->setActive(true);
        }
    }
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) {
        if (constraint != nullptr) {
            constraint->setActive(false);
        }
    }
}

void NSLayoutConstraint::install(UIView* view) {
    UIView* target = view;
    if (target == nullptr) {
        UIView* a = firstItem() != nullptr ? firstItem()->owningView() : nullptr;
        // With no second item `b` equals `a`, so a fixed width is installed on the view it sizes.
        UIView* b = secondItem() != nullptr ? secondItem()->owningView() : a;
        // Also reached for a guide that belongs to no view; the constraint then keeps its present
        // state.
        if (a == nullptr) {
            Logger::e("NSLayoutConstraint: cannot activate a constraint whose first item is gone");
            return;
        }
        target = commonAncestor(a, b);
        if (target == nullptr) {
            // The platform refuses this outright; keep the constraint with its first item so that it still
            // takes part once the two views share a tree.
            Logger::e("NSLayoutConstraint: activating a constraint between views without a common ancestor");
            target = a;
        }
    }
    // Without this, activating twice would take the constraint out and list it again at the end.
    if (owner_ == target) {
        return;
    }
    // The old owner's list may hold the last other reference, so this one keeps the object alive
    // through uninstall(). It requires that a shared_ptr already owns the constraint, as make()
    // ensures.
    const auto keep = std::static_pointer_cast<NSLayoutConstraint>(shared_from_this());
    uninstall();
    // Set before notifyEngine(), which does nothing without an owner.
    owner_ = target;
    target->constraints_.push_back(keep);
    notifyEngine();
}

void NSLayoutConstraint::uninstall() {
    if (owner_ == nullptr) {
        return;
    }
    const auto keep = std::static_pointer_cast<NSLayoutConstraint>(shared_from_this());
    // Told while owner_ is still set, or the engine could not find the view to mark.
    notifyEngine();
    // `keep` may now be the last reference, so the object can be destroyed as this method returns,
    // after owner_ is cleared.
    std::erase(owner_->constraints_, keep);
    owner_ = nullptr;
}

void NSLayoutConstraint::notifyEngine() {
    if (owner_ != nullptr) {
        LayoutEngine::shared().constraintDidChange(*this);
    }
}

}  // namespace vyn
