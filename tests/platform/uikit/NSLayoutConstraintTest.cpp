/*
 * Covers constraints from creation through activation to removal, on a small tree of views shared
 * by the tests. Anchors and visual format strings make the constraints; activating one hands it to
 * the nearest view that contains both of its items, which then keeps it alive. The constraint does
 * not do the same for its items, so the tests also check what is left when a view is destroyed or
 * leaves the tree.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"

namespace vyn {
namespace {

using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;

class NSLayoutConstraintTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The root holds a and b, and a holds inner. Items in different branches thus meet at the
        // root, while inner and a meet at a itself.
        root->addSubview(a);
        root->addSubview(b);
        a->addSubview(inner);
    }
    std::shared_ptr<UIView> root = std::make_shared<UIView>();
    std::shared_ptr<UIView> a = std::make_shared<UIView>();
    std::shared_ptr<UIView> b = std::make_shared<UIView>();
    std::shared_ptr<UIView> inner = std::make_shared<UIView>();
};

TEST_F(NSLayoutConstraintTest, AnchorsMakeInactiveConstraintsWithTheirTerms) {
    auto leading = a->leadingAnchor().constraintEqualTo(b->trailingAnchor(), 8);
    EXPECT_EQ(leading->firstItem(), a.get());
    EXPECT_EQ(leading->firstAttribute(), Attribute::leading);
    EXPECT_EQ(leading->secondItem(), b.get());
    EXPECT_EQ(leading->secondAttribute(), Attribute::trailing);
    EXPECT_EQ(leading->relation(), Relation::equal);
    EXPECT_EQ(leading->constant(), 8);
    EXPECT_EQ(leading->multiplier(), 1);
    EXPECT_EQ(leading->priority(), UILayoutPriorityRequired);
    EXPECT_FALSE(leading->isActive());

    // A constraint to a constant has no second side: the item is null and the attribute says so
    // explicitly.
    auto height = a->heightAnchor().constraintGreaterThanOrEqualToConstant(44);
    EXPECT_EQ(height->secondItem(), nullptr);
    EXPECT_EQ(height->secondAttribute(), Attribute::notAnAttribute);
    EXPECT_EQ(height->relation(), Relation::greaterThanOrEqual);

    // Reads as width = 1.6 × height + 0, with both items being the same view.
    auto ratio = a->widthAnchor().constraintEqualToMultiplier(a->heightAnchor(), 1.6);
    EXPECT_EQ(ratio->multiplier(), 1.6);
    EXPECT_EQ(ratio->constant(), 0);

    // The second item may be a layout guide instead of a view, so code reading it cannot assume a
    // view.
    auto guide = a->topAnchor().constraintLessThanOrEqualTo(root->safeAreaLayoutGuide().topAnchor());
    EXPECT_EQ(guide->secondItem(), &root->safeAreaLayoutGuide());
    EXPECT_EQ(guide->relation(), Relation::lessThanOrEqual);
}

TEST_F(NSLayoutConstraintTest, ActivationInstallsOnTheNearestCommonAncestor) {
    // One case for each place an owner can be: between joins inner and b, which meet at the root;
    // own has a single item, which owns it; toParent joins inner to a, and a counts as its own
    // ancestor.
    auto between = inner->topAnchor().constraintEqualTo(b->bottomAnchor());
    auto own = a->widthAnchor().constraintEqualToConstant(10);
    auto toParent = inner->leadingAnchor().constraintEqualTo(a->leadingAnchor());
    NSLayoutConstraint::activate({between, own, toParent});
    EXPECT_EQ(between->owner(), root.get());
    EXPECT_EQ(own->owner(), a.get());
    EXPECT_EQ(toParent->owner(), a.get());
    EXPECT_THAT(a->constraints(), testing::ElementsAre(own, toParent));

    NSLayoutConstraint::deactivate({between});
    EXPECT_FALSE(between->isActive());
    EXPECT_TRUE(root->constraints().empty());
}

TEST_F(NSLayoutConstraintTest, AnInstalledConstraintIsKeptAliveByItsView) {
    std::weak_ptr<NSLayoutConstraint> weak;
    {
        auto constraint = a->heightAnchor().constraintEqualToConstant(5);
        constraint->setActive(true);
        // Leaves the test without a strong reference after the block, so whatever keeps the
        // constraint alive must be the view.
        weak = constraint;
    }
    ASSERT_FALSE(weak.expired());
    // Deactivation drops the view's hold. The pointer from lock() lives until the end of this
    // statement, so the constraint is gone by the next line.
    weak.lock()->setActive(false);
    EXPECT_TRUE(weak.expired());
}

TEST_F(NSLayoutConstraintTest, RemovingAViewDropsOnlyTheConstraintsThatLeaveItsSubtree) {
    // The first two constraints cross the edge of the subtree under a: one runs from inner to b,
    // the other from a to the root. The next two stay within that subtree, and the last lies
    // wholly outside it, so removing a must leave those three active.
    auto toSibling = inner->topAnchor().constraintEqualTo(b->bottomAnchor());
    auto toSuperview = a->leadingAnchor().constraintEqualTo(root->leadingAnchor());
    auto inside = inner->leadingAnchor().constraintEqualTo(a->leadingAnchor());
    auto ownSize = a->heightAnchor().constraintEqualToConstant(30);
    auto unrelated = b->widthAnchor().constraintEqualTo(root->widthAnchor());
    NSLayoutConstraint::activate({toSibling, toSuperview, inside, ownSize, unrelated});

    a->removeFromSuperview();
    EXPECT_FALSE(toSibling->isActive());
    EXPECT_FALSE(toSuperview->isActive());
    EXPECT_TRUE(inside->isActive());
    EXPECT_TRUE(ownSize->isActive());
    EXPECT_TRUE(unrelated->isActive());
}

TEST_F(NSLayoutConstraintTest, ItemsDestroyedMeanwhileReadAsNothing) {
    auto view = std::make_shared<UIView>();
    auto constraint = view->widthAnchor().constraintEqualTo(a->widthAnchor());
    // Drops the last reference to the view while the constraint still names it. The first item
    // must then read as null instead of dangling, and the second is unaffected.
    view.reset();
    EXPECT_EQ(constraint->firstItem(), nullptr);
    EXPECT_EQ(constraint->secondItem(), a.get());
    constraint->setActive(true);  // Refused and logged: nothing to pin.
    EXPECT_FALSE(constraint->isActive());
}

TEST_F(NSLayoutConstraintTest, PriorityIsClampedAndMutable) {
    auto constraint = a->heightAnchor().constraintEqualToConstant(1);
    constraint->setPriority(999);
    EXPECT_EQ(constraint->priority(), 999);
    // Priorities are held between 1 and UILayoutPriorityRequired: 5000 comes down to the upper end
    // and 0 goes up to 1.
    constraint->setPriority(5000);
    EXPECT_EQ(constraint->priority(), UILayoutPriorityRequired);
    constraint->setPriority(0);
    EXPECT_EQ(constraint->priority(), 1);
}

TEST_F(NSLayoutConstraintTest, VisualFormatReadsSizesSpacingsEdgesAndPriorities) {
    // The metrics supply the number for the name in parentheses. Without an H: or V: prefix the
    // format is horizontal, so the size becomes a width.
    auto sized = NSLayoutConstraint::constraintsWithVisualFormat("[headerView(width)]", {{"width", 320}},
                                                                 {{"headerView", a.get()}});
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_EQ(sized[0]->firstAttribute(), Attribute::width);
    EXPECT_EQ(sized[0]->constant(), 320);
    EXPECT_EQ(sized[0]->secondItem(), nullptr);

    // Gives four constraints in a fixed order the checks rely on: a's leading edge, b's width, the
    // gap between a and b, then b's trailing edge. The size of b thus comes before the gap in
    // front of it. The bars stand for the superview, here the root.
    auto row = NSLayoutConstraint::constraintsWithVisualFormat("H:|-[a]-12-[b(==a@750)]|", {},
                                                               {{"a", a.get()}, {"b", b.get()}});
    ASSERT_EQ(row.size(), 4u);
    // |-[a]: the standard edge spacing.
    EXPECT_EQ(row[0]->firstItem(), a.get());
    EXPECT_EQ(row[0]->secondItem(), root.get());
    EXPECT_EQ(row[0]->constant(), 20);
    // b's width equals a's, at 750.
    EXPECT_EQ(row[1]->secondItem(), a.get());
    EXPECT_EQ(row[1]->priority(), 750);
    // [a]-12-[b]
    EXPECT_EQ(row[2]->firstAttribute(), Attribute::leading);
    EXPECT_EQ(row[2]->secondAttribute(), Attribute::trailing);
    EXPECT_EQ(row[2]->constant(), 12);
    // [b]|: flush with the trailing edge.
    EXPECT_EQ(row[3]->firstItem(), root.get());
    EXPECT_EQ(row[3]->constant(), 0);

    // Two conditions in one pair of parentheses make two constraints on the height, in the order
    // written.
    auto vertical = NSLayoutConstraint::constraintsWithVisualFormat("V:[a(>=40,<=80)]", {}, {{"a", a.get()}});
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0]->firstAttribute(), Attribute::height);
    EXPECT_EQ(vertical[1]->relation(), Relation::lessThanOrEqual);

    // A view name or a metric that is not in the dictionaries yields an empty result, not a
    // partial list and not an exception.
    EXPECT_TRUE(NSLayoutConstraint::constraintsWithVisualFormat("[missing]", {}, {{"a", a.get()}}).empty());
    EXPECT_TRUE(NSLayoutConstraint::constraintsWithVisualFormat("[a(w)]", {}, {{"a", a.get()}}).empty());
}

}  // namespace
}  // namespace vyn
