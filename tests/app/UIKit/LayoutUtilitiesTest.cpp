/*
 * Exercises the Auto Layout helpers, the spacers and separators of stack views, and cell
 * registration by type. The layout tests call a setter and read the result back through the
 * matching getter, such as myTopConstraint, which returns the constraint the view has stored for
 * that slot. They compare attributes, constants and priorities rather than laid-out frames. The
 * stack tests watch the order and number of arranged views, since a spacer or separator is itself
 * an arranged view and shifts the indices after it.
 */
#include <gtest/gtest.h>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

// Lives in namespace vyn, so the identifier expected further down, "ZOnBoardingCVC", shows that
// the qualifier is dropped.
class ZOnBoardingCVC : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
};

namespace {

using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;

// Child and sibling hang under one parent because a constraint between two views can only be
// activated when they share an ancestor.
struct LayoutFixture : testing::Test {
    std::shared_ptr<UIView> parent = std::make_shared<UIView>(CGRect(0, 0, 200, 200));
    std::shared_ptr<UIView> child = std::make_shared<UIView>();
    std::shared_ptr<UIView> sibling = std::make_shared<UIView>();
    void SetUp() override {
        parent->addSubview(child);
        parent->addSubview(sibling);
    }
};

TEST_F(LayoutFixture, EdgeOperationsStoreActiveConstraintsWithInsetSigns) {
    // One row per setter: `place` runs it, `slot` fetches the constraint it should have stored,
    // and the remaining fields are what that constraint must hold.
    struct Case {
        const char* name;
        std::function<void()> place;
        std::function<LayoutConstraint()> slot;
        Attribute first;
        Attribute second;
        Relation relation;
        CGFloat constant;
    };
    UIView& c = *child;
    UIView& p = *parent;
    UIView& s = *sibling;
    // Callers give insets as positive distances. Coordinates grow to the right and downwards, so a
    // trailing or bottom edge moves inwards by a negative constant: 16 from the parent's trailing
    // edge is stored as -16, and 4 above the sibling as -4. Leading and top edges keep the sign.
    const Case cases[] = {
        {"leading", [&] { setLeadingConstraint(c, p, 16); }, [&] { return myLeadingConstraint(c); },
         Attribute::leading, Attribute::leading, Relation::equal, 16},
        {"trailing", [&] { setTrailingConstraint(c, p, 16); }, [&] { return myTrailingConstraint(c); },
         Attribute::trailing, Attribute::trailing, Relation::equal, -16},
        {"trailing<=", [&] { setTrailingLessThanEqualToConstraint(c, p, ZConstants::Padding::k8); },
         [&] { return myTrailingConstraint(c); }, Attribute::trailing, Attribute::trailing,
         Relation::lessThanOrEqual, -8},
        {"before", [&] { setBeforeView(c, s, 8); }, [&] { return myTrailingConstraint(c); },
         Attribute::trailing, Attribute::leading, Relation::equal, -8},
        {"below", [&] { setBelowView(c, s, ZConstants::Padding::k12); }, [&] { return myTopConstraint(c); },
         Attribute::top, Attribute::bottom, Relation::equal, 12},
        {"above", [&] { setAboveView(c, s, 4); }, [&] { return myBottomConstraint(c); }, Attribute::bottom,
         Attribute::top, Relation::equal, -4},
        {"bottom", [&] { setBottomConstraint(c, p, 20); }, [&] { return myBottomConstraint(c); },
         Attribute::bottom, Attribute::bottom, Relation::equal, -20},
        {"below>=", [&] { setBelowViewGreaterThanEqualTo(c, s); }, [&] { return myTopConstraint(c); },
         Attribute::top, Attribute::bottom, Relation::greaterThanOrEqual, 0},
        {"after>=", [&] { setAfterViewGreaterThanEqualToConstraint(c, s, 3); },
         [&] { return myLeadingConstraint(c); }, Attribute::leading, Attribute::trailing,
         Relation::greaterThanOrEqual, 3},
    };
    // The rows share one child and nothing is undone between them, so several rows write the same
    // slot. The getter must return the newest constraint: the trailing slot holds -16 first, then
    // -8 against the parent, then -8 against the sibling's leading edge.
    for (const auto& k : cases) {
        k.place();
        auto constraint = k.slot();
        ASSERT_TRUE(constraint) << k.name;
        EXPECT_TRUE(constraint->isActive()) << k.name;
        EXPECT_EQ(constraint->firstItem(), child.get()) << k.name;
        EXPECT_EQ(constraint->firstAttribute(), k.first) << k.name;
        EXPECT_EQ(constraint->secondAttribute(), k.second) << k.name;
        EXPECT_EQ(constraint->relation(), k.relation) << k.name;
        EXPECT_EQ(constraint->constant(), k.constant) << k.name;
    }
    // A setter switches autoresizing translation off for the view it constrains, but leaves the
    // view it only refers to as it was.
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(sibling->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(LayoutFixture, ASecondTopConstraintStaysActiveBesideTheFirst) {
    setTopConstraint(*child, *parent, 1);
    auto first = myTopConstraint(*child);
    setTopConstraint(*child, *parent, 2);
    // The second call stores a new constraint without deactivating the first, so a caller who
    // wants to move a view has to change the constant instead of setting the edge again.
    EXPECT_TRUE(first->isActive());
    EXPECT_NE(myTopConstraint(*child), first);
    EXPECT_EQ(myTopConstraint(*child)->constant(), 2);
}

TEST_F(LayoutFixture, SizeOperationsCreateOnceThenOnlyChangeTheStoredConstant) {
    setHeightConstraint(*child, 48);
    auto height = myHeightConstraint(*child);
    // One below the required priority of 1000, so a conflicting required constraint wins instead
    // of making the layout unsatisfiable.
    EXPECT_EQ(height->priority(), 999);
    setHeightConstraint(*child, 20);
    // The same object is still stored: its constant went from 48 to 20 and no second height was
    // added.
    EXPECT_EQ(myHeightConstraint(*child), height);
    EXPECT_EQ(height->constant(), 20);
    // With a height already stored, only the constant changes; the relation stays equal and does
    // not become a minimum.
    setMinimumHeightConstraint(*child, 30);
    EXPECT_EQ(height->relation(), Relation::equal);
    EXPECT_EQ(height->constant(), 30);

    setSameHeightConstraint(*sibling, *parent);
    // The stored constraint still refers to another height, so the 10 is an offset added to that
    // height and not an absolute size.
    setHeightConstraint(*sibling, 10);
    EXPECT_EQ(myHeightConstraint(*sibling)->secondAttribute(), Attribute::height);
    EXPECT_EQ(myHeightConstraint(*sibling)->constant(), 10);

    auto square = std::make_shared<UIView>();
    parent->addSubview(square);
    setSameWidthAndHeightConstraint(*square, 24);
    // The stored width is tied to the view's own height, so after this call it reads width = 1.0 *
    // height + 4 and the view is no longer square.
    setWidthConstraint(*square, 4);
    auto width = myWidthConstraint(*square);
    EXPECT_EQ(width->secondAttribute(), Attribute::height);
    EXPECT_EQ(width->multiplier(), 1.0);
    EXPECT_EQ(width->constant(), 4);
}

TEST_F(LayoutFixture, WidthRatioReplacesItsPredecessorAndUpdatesChangeOnlyStoredConstants) {
    setWidthRatioConstraint(*child, *parent, 0.5);
    auto old = myWidthConstraint(*child);
    // A new ratio swaps the constraint instead of editing it. The old one must go inactive, or the
    // widths of 0.5 and 0.25 would be demanded together.
    setWidthRatioConstraint(*child, *parent, 0.25, 2);
    EXPECT_FALSE(old->isActive());
    EXPECT_EQ(myWidthConstraint(*child)->multiplier(), 0.25);

    // An update with nothing stored does nothing and creates no constraint, so the setter has to
    // come first.
    updateBottomConstraint(*child, 20);
    EXPECT_FALSE(myBottomConstraint(*child));
    setBottomConstraint(*child, *parent);
    updateBottomConstraint(*child, 20);
    // Updates flip the sign just as the setters do: 20 becomes -20.
    EXPECT_EQ(myBottomConstraint(*child)->constant(), -20);
    setTrailingConstraint(*child, *parent);
    updateTrailingConstraint(*child, ZConstants::Padding::k16);
    EXPECT_EQ(myTrailingConstraint(*child)->constant(), -16);

    // The effect is read on the stored width constraint: its priority drops to 250 while it stays
    // active.
    setLowHeightConstraintPriority(*child);
    EXPECT_EQ(myWidthConstraint(*child)->priority(), 250);
    EXPECT_TRUE(myWidthConstraint(*child)->isActive());
    setWidthHeightRatio(*sibling, ZConstants::IllustrationRatio::hero);
    EXPECT_EQ(myWidthConstraint(*sibling)->multiplier(), 1.6);
}

// Creates no window itself, so it relies on no key window surviving from an earlier test in the
// same process.
TEST(SafeArea, IsZeroWithoutAKeyWindow) {
    EXPECT_EQ(topSafeArea(), 0);
    EXPECT_EQ(bottomSafeArea(), 0);
}

struct StackFixture : testing::Test {
    std::shared_ptr<UIStackView> stack =
        std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{});
    std::vector<std::shared_ptr<UIView>> views;
    void SetUp() override {
        stack->setFrame({0, 0, 300, 40});
        for (int i = 0; i < 3; ++i) {
            views.push_back(std::make_shared<UIView>());
            stack->addArrangedSubview(views.back());
        }
    }
};

TEST_F(StackFixture, SpacingBeforeAViewReusesItsSpacer) {
    addSpacingBefore(*stack, 8, *views[1]);
    // The second call finds the spacer already in front of the view and changes its width from 8
    // to 16, so the stack holds three views and one spacer.
    addSpacingBefore(*stack, 16, *views[1]);
    ASSERT_EQ(stack->arrangedSubviews().size(), 4u);
    auto spacer = stack->arrangedSubviews()[1];
    EXPECT_EQ(spacer->accessibilityIdentifier(), "spacer");
    EXPECT_EQ(myWidthConstraint(*spacer)->constant(), 16);

    addSpacingBefore(*stack, 4, *views[0]);
    EXPECT_EQ(stack->arrangedSubviews()[0]->accessibilityIdentifier(), "spacer");

    auto stranger = std::make_shared<UIView>();
    // A view that is not arranged in this stack is ignored, and the count stays at three views and
    // two spacers.
    addSpacingBefore(*stack, 4, *stranger);
    EXPECT_EQ(stack->arrangedSubviews().size(), 5u);

    removeSpacingBefore(*stack, *views[1]);
    EXPECT_EQ(stack->arrangedSubviews().size(), 4u);
    // The local pointer keeps the removed spacer alive, so its state can still be read.
    EXPECT_EQ(spacer->superview(), nullptr);
    EXPECT_TRUE(spacer->isHidden());
    // What now stands before views[1] is views[0], which is no spacer, so nothing more may be
    // removed.
    removeSpacingBefore(*stack, *views[1]);
    EXPECT_EQ(stack->arrangedSubviews().size(), 4u);
}

TEST_F(StackFixture, VerticalSeparatorsStandBetweenNeighboursInsetFromTopAndBottom) {
    addVerticalSeparators(*stack);
    const auto& arranged = stack->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 5u);
    // Three views get two separators, in the order view, separator, view, separator, view, which
    // puts the separators at 1 and 3.
    for (std::size_t i : {1u, 3u}) {
        auto* separator = dynamic_cast<ZSeparator*>(arranged[i].get());
        ASSERT_NE(separator, nullptr);
        EXPECT_EQ(myTopConstraint(*separator)->constant(), 8);
        EXPECT_EQ(myBottomConstraint(*separator)->constant(), -8);
        EXPECT_EQ(myWidthConstraint(*separator)->constant(), 1);
    }
    EXPECT_EQ(arranged[2], views[1]);
}

TEST_F(StackFixture, RemoveAllTakesEveryArrangedViewOutAndHidesIt) {
    auto plain = std::make_shared<UIView>();
    stack->addSubview(plain);
    // `plain` is a subview but not an arranged one, so the call must leave it where it is.
    removeFromStack(*plain);
    EXPECT_EQ(plain->superview(), stack.get());

    removeAll(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    for (const auto& view : views) {
        EXPECT_EQ(view->superview(), nullptr);
        EXPECT_TRUE(view->isHidden());
    }
    // Emptying a stack that is already empty must do nothing.
    removeAll(*stack);
}

TEST(CollectionViews, RegisterAndDequeueUnderTheUnqualifiedClassName) {
    EXPECT_EQ(reuseIdentifier<ZOnBoardingCVC>(), "ZOnBoardingCVC");
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 100, 100),
                                                         std::make_shared<UICollectionViewFlowLayout>());
    // Registration comes before dequeuing, because both find the class through the same derived
    // identifier.
    registerCell<ZOnBoardingCVC>(*collection);
    auto cell = dequeueCell<ZOnBoardingCVC>(*collection, IndexPath(0, 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "ZOnBoardingCVC");
}

}  // namespace
}  // namespace vyn
