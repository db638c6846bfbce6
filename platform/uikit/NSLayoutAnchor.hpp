#pragma once

#include <memory>

#include "uikit/LayoutItem.hpp"
#include "uikit/NSLayoutConstraint.hpp"

namespace vyn {

// One attribute of a layout item (its leading edge, its centre, its height ...) from which constraints are
// made. Anchors of one kind relate only to anchors of the same kind: horizontal positions to horizontal
// positions, vertical to vertical, sizes to sizes. A value; the constraints it makes are inactive.
template <class Kind>
class NSLayoutAnchor {
public:
    using Attribute = NSLayoutConstraint::Attribute;
    using Relation = NSLayoutConstraint::Relation;

    NSLayoutAnchor(LayoutItem* item, Attribute attribute) : item_(item), attribute_(attribute) {}

    LayoutItem* item() const { return item_.get(); }
    Attribute attribute() const { return attribute_; }

    // this = other + constant
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutAnchor& other,
                                                          CGFloat constant = 0) const {
        return relate(Relation::equal, other, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other,
                                                                       CGFloat constant = 0) const {
        return relate(Relation::greaterThanOrEqual, other, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutAnchor& other,
                                                                    CGFloat constant = 0) const {
        return relate(Relation::lessThanOrEqual, other, 1, constant);
    }

protected:
    std::shared_ptr<NSLayoutConstraint> relate(Relation relation, const NSLayoutAnchor& other,
                                               CGFloat multiplier, CGFloat constant) const {
        return NSLayoutConstraint::make(item(), attribute_, relation, other.item(), other.attribute_,
                                        multiplier, constant);
    }

    LayoutItemPointer<LayoutItem> item_;
    Attribute attribute_;
};

}  // namespace vyn
