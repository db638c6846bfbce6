#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGFloat.hpp"
#include "foundation/NSObject.hpp"
#include "uikit/LayoutItem.hpp"
#include "uikit/UILayoutPriority.hpp"

namespace vyn {

class UIView;

// A linear relation between two layout attributes:
//   firstItem.firstAttribute  <relation>  secondItem.secondAttribute * multiplier + constant
// (with no second item: firstItem.firstAttribute <relation> constant). The layout engine reads active
// constraints and turns them into frames; everything here is the constraint's own state.
//
// Activation installs the constraint on the nearest common ancestor of its items (its `owner`), which keeps
// it alive and lists it in `UIView::constraints()`; deactivation uninstalls it. A view removed from its
// superview takes down the constraints that tie it to views outside its subtree. Items are not owned: an
// item destroyed meanwhile reads as nullptr. Main thread only.
class NSLayoutConstraint : public NSObject {
public:
    enum class Attribute {
        notAnAttribute = 0,
        left = 1,
        right = 2,
        top = 3,
        bottom = 4,
        leading = 5,
        trailing = 6,
        width = 7,
        height = 8,
        centerX = 9,
        centerY = 10,
    };
    enum class Relation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };
    // The direction a priority of hugging or compression resistance applies to.
    enum class Axis { horizontal = 0, vertical = 1 };

    // Made inactive, with priority required. `secondItem` may be nullptr (then `secondAttribute` is
    // notAnAttribute).
    static std::shared_ptr<NSLayoutConstraint> make(LayoutItem* firstItem, Attribute firstAttribute,
                                                    Relation relation, LayoutItem* secondItem,
                                                    Attribute secondAttribute, CGFloat multiplier = 1,
                                                    CGFloat constant = 0);

    // The visual format language, for the forms layouts use: an optional "H:" or "V:", "|" for the
    // superview's edges, "-" or "-N-" between items (N a number or a metric), and views in brackets with
    // optional size predicates: "[name(==width@750)]", "[a(>=40,<=80)]", "[b(==a)]". Nothing for a format
    // it cannot read (a line is logged).
    static std::vector<std::shared_ptr<NSLayoutConstraint>> constraintsWithVisualFormat(
        const std::string& format, const std::map<std::string, CGFloat>& metrics,
        const std::map<std::string, UIView*>& views);

    NSLayoutConstraint(LayoutItem* firstItem, Attribute firstAttribute, Relation relation,
                       LayoutItem* secondItem, Attribute secondAttribute, CGFloat multiplier,
                       CGFloat constant);
    ~NSLayoutConstraint() override;

    LayoutItem* firstItem() const { return first_.get(); }
    Attribute firstAttribute() const { return firstAttribute_; }
    Relation relation() const { return relation_; }
    LayoutItem* secondItem() const { return second_.get(); }
    Attribute secondAttribute() const { return secondAttribute_; }
    CGFloat multiplier() const { return multiplier_; }

    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);
    UILayoutPriority priority() const { return priority_; }
    // Clamped to 1...1000.
    void setPriority(UILayoutPriority priority);
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    bool isActive() const { return owner_ != nullptr; }
    void setActive(bool active);
    // The view the constraint is installed on while active; nullptr otherwise.
    UIView* owner() const { return owner_; }
    // Whether `view` is one of the constraint's items or owns one of them (a guide).
    bool involves(const UIView* view) const;

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

private:
    friend class UIView;
    // Installs on `view` (UIView::addConstraint) or on the items' common ancestor (nullptr).
    void install(UIView* view);
    void uninstall();
    void notifyEngine();

    LayoutItemPointer<LayoutItem> first_;
    Attribute firstAttribute_;
    Relation relation_;
    LayoutItemPointer<LayoutItem> second_;
    Attribute secondAttribute_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    std::string identifier_;
    UIView* owner_ = nullptr;
};

}  // namespace vyn
