/*
 * Gives sizes the two forms that positions lack: a fixed value and a proportion of another size.
 * The public methods choose a relation and go through fixed() or the inherited relate(); both end
 * in NSLayoutConstraint::make, so the result has no effect until activated.
 */
#pragma once

#include "uikit/NSLayoutAnchor.hpp"

namespace vyn {

// A width or height anchor: besides relating to another dimension it can be fixed to a constant, or be a
// multiple of another dimension.
class NSLayoutDimension : public NSLayoutAnchor<NSLayoutDimensionTag> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const {
        return fixed(Relation::equal, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const {
        return fixed(Relation::greaterThanOrEqual, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const {
        return fixed(Relation::lessThanOrEqual, constant);
    }

    // this = other * multiplier + constant
    std::shared_ptr<NSLayoutConstraint> constraintEqualToMultiplier(const NSLayoutDimension& other,
                                                                    CGFloat multiplier,
                                                                    CGFloat constant = 0) const {
        // Width and height share one anchor kind, so this can also hold an aspect ratio: height =
        // width * 0.5 + 10 gives 110 for a width of 200.
        return relate(Relation::equal, other, multiplier, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToMultiplier(
        const NSLayoutDimension& other, CGFloat multiplier, CGFloat constant = 0) const {
        return relate(Relation::greaterThanOrEqual, other, multiplier, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToMultiplier(const NSLayoutDimension& other,
                                                                              CGFloat multiplier,
                                                                              CGFloat constant = 0) const {
        // With multiplier 0.75 and constant -20, another size of 400 allows at most 280.
        return relate(Relation::lessThanOrEqual, other, multiplier, constant);
    }

private:
    // With no second item the right side is the constant alone, so the multiplier of 0 plays no
    // part in the relation: 44 means 44 points.
    std::shared_ptr<NSLayoutConstraint> fixed(Relation relation, CGFloat constant) const {
        return NSLayoutConstraint::make(item(), attribute_, relation, nullptr, Attribute::notAnAttribute, 0,
                                        constant);
    }
};

}  // namespace vyn
