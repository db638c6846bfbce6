/*
 * Lays out small trees by constraints and compares the resulting frames with values worked out by
 * hand. Most tests put views in one 300 by 200 container that is in no window, activate
 * constraints, run `layoutIfNeeded()`, and often edit something and run it again to see that the
 * next pass picks it up. Later tests join the solver to what feeds it: intrinsic sizes, text
 * wrapped at a given width, safe areas, scroll content, stacks and table rows. Frames are in the
 * superview's coordinates, and required constraints have priority 1000, with lower ones giving
 * way.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../UIKitTest.hpp"
#include "SizedView.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

using test::SizedView;

class AutoLayoutTest : public test::UIKitTest {
protected:
    // Also called by hand in the table-driven test, to swap in an empty container between cases.
    void SetUp() override {
        UIKitTest::SetUp();
        container = std::make_shared<UIView>(CGRect(0, 0, 300, 200));
    }

    // Makes a view laid out by its constraints alone and puts it in the container. Subviews of
    // other views have to repeat these steps themselves, including turning off the autoresizing
    // translation, or their starting zero frame would become constraints as well.
    template <class View = UIView, class... Args>
    std::shared_ptr<View> constrained(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        return view;
    }

    std::shared_ptr<UIView> container;
};

TEST_F(AutoLayoutTest, ConstraintsGiveTheFramesUIKitWould) {
    struct Case {
        const char* name;
        // A function and not a ready list, because constraints bind to particular views and each
        // case gets its own.
        std::function<Constraints(UIView& view, UIView& container)> make;
        CGRect expected;
    };
    const Case cases[] = {
        {"pinned edges with insets",
         [](UIView& v, UIView& c) {
             // The width is 300 - 10 - 20 = 270 and the height 200 - 5 - 15 = 180. Insets from the
             // trailing and bottom edges are negative, as the constants count rightwards and
             // downwards.
             return Constraints{v.leadingAnchor().constraintEqualTo(c.leadingAnchor(), 10),
                                v.trailingAnchor().constraintEqualTo(c.trailingAnchor(), -20),
                                v.topAnchor().constraintEqualTo(c.topAnchor(), 5),
                                v.bottomAnchor().constraintEqualTo(c.bottomAnchor(), -15)};
         },
         CGRect(10, 5, 270, 180)},
        {"centred with a fixed size",
         [](UIView& v, UIView& c) {
             // The container's middle is (150, 100). The view's is put at (150, 110), so its
             // origin is (150 - 50, 110 - 20) = (100, 90).
             return Constraints{v.centerXAnchor().constraintEqualTo(c.centerXAnchor()),
                                v.centerYAnchor().constraintEqualTo(c.centerYAnchor(), 10),
                                v.widthAnchor().constraintEqualToConstant(100),
                                v.heightAnchor().constraintEqualToConstant(40)};
         },
         CGRect(100, 90, 100, 40)},
        {"ratios of the superview and of itself",
         [](UIView& v, UIView& c) {
             // The width is half of 300. The height depends on the view's own width, 150 * 0.25 +
             // 2 = 39.5, so the solver has to settle the two together and keep the fraction.
             return Constraints{v.leadingAnchor().constraintEqualTo(c.leadingAnchor()),
                                v.topAnchor().constraintEqualTo(c.topAnchor()),
                                v.widthAnchor().constraintEqualToMultiplier(c.widthAnchor(), 0.5),
                                v.heightAnchor().constraintEqualToMultiplier(v.widthAnchor(), 0.25, 2)};
         },
         CGRect(0, 0, 150, 39.5)},
        {"inequalities at their bound",
         [](UIView& v, UIView& c) {
             // Nothing pushes the leading edge further, so it rests at its bound of 30. The wish
             // for 80 must stay last in this list, as the loop below lowers the priority of the
             // last one.
             return Constraints{v.leadingAnchor().constraintGreaterThanOrEqualTo(c.leadingAnchor(), 30),
                                v.topAnchor().constraintEqualTo(c.topAnchor()),
                                v.widthAnchor().constraintLessThanOrEqualToConstant(50),
                                v.heightAnchor().constraintEqualToConstant(10),
                                v.widthAnchor().constraintEqualToConstant(80)};
         },
         CGRect(30, 0, 50, 10)},
    };
    for (const Case& c : cases) {
        // Starts each case from a new container, so the previous view and its constraints play no
        // part.
        SetUp();
        auto view = constrained();
        auto constraints = c.make(*view, *container);
        // The last one of "inequalities" asks for more than the required bound allows.
        if (std::string(c.name) == "inequalities at their bound") {
            // One below required makes it a strong wish: the solver comes as near to 80 as it can,
            // which is 50.
            constraints.back()->setPriority(999);
        }
        NSLayoutConstraint::activate(constraints);
        container->layoutIfNeeded();
        EXPECT_EQ(view->frame(), c.expected) << c.name;
    }
}

TEST_F(AutoLayoutTest, SiblingsChainAndNestedViewsAreInTheirSuperviewsCoordinates) {
    // `left` covers 10 to 60 both ways, so `right` starts at x 60 + 8 = 68 and y 60, and fills the
    // rest: 300 - 68 = 232 by 200 - 60 = 140. `inner` belongs to `right` but is centred on an edge
    // of `left`, so one constraint spans two levels of the tree. Its x is -8 less half its width,
    // -18.
    auto left = constrained(), right = constrained();
    auto inner = std::make_shared<UIView>();
    inner->setTranslatesAutoresizingMaskIntoConstraints(false);
    right->addSubview(inner);
    NSLayoutConstraint::activate({
        left->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10),
        left->topAnchor().constraintEqualTo(container->topAnchor(), 10),
        left->widthAnchor().constraintEqualToConstant(50),
        left->heightAnchor().constraintEqualToConstant(50),
        right->leadingAnchor().constraintEqualTo(left->trailingAnchor(), 8),
        right->topAnchor().constraintEqualTo(left->bottomAnchor()),
        right->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        right->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
        inner->centerXAnchor().constraintEqualTo(left->trailingAnchor()),
        inner->topAnchor().constraintEqualTo(right->topAnchor(), 4),
        inner->widthAnchor().constraintEqualToConstant(20),
        inner->heightAnchor().constraintEqualToConstant(20),
    });
    container->layoutIfNeeded();
    EXPECT_EQ(right->frame(), CGRect(68, 60, 232, 140));
    // x 60 in the container is -8 inside `right`.
    EXPECT_EQ(inner->frame(), CGRect(-18, 4, 20, 20));
}

TEST_F(AutoLayoutTest, FramesSetByCodeAnchorConstrainedSubviews) {
    // Not made by `constrained()`: this view keeps its autoresizing translation, so its frame
    // stands as fixed input to the solver and the child's anchors can rest on it.
    auto placed = std::make_shared<UIView>(CGRect(40, 30, 100, 60));
    container->addSubview(placed);
    auto child = std::make_shared<UIView>();
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    placed->addSubview(child);
    // The child is 100 - 5 - 5 = 90 wide and 60 - 10 = 50 high.
    NSLayoutConstraint::activate({child->leadingAnchor().constraintEqualTo(placed->leadingAnchor(), 5),
                                  child->trailingAnchor().constraintEqualTo(placed->trailingAnchor(), -5),
                                  child->topAnchor().constraintEqualTo(placed->topAnchor()),
                                  child->heightAnchor().constraintEqualTo(placed->heightAnchor(), -10)});
    container->layoutIfNeeded();
    EXPECT_EQ(placed->frame(), CGRect(40, 30, 100, 60));
    EXPECT_EQ(child->frame(), CGRect(5, 0, 90, 50));

    // Setting the frame alone must renew what the solver takes from it; no constraint is touched.
    // The child becomes 200 - 10 = 190 by 100 - 10 = 90.
    placed->setFrame(CGRect(0, 0, 200, 100));
    container->layoutIfNeeded();
    EXPECT_EQ(child->frame(), CGRect(5, 0, 190, 90));
}

TEST_F(AutoLayoutTest, ConstantEditsActivationAndPriorityChangesTakeEffectOnTheNextPass) {
    auto view = constrained();
    auto leading = view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10);
    // Required by default, so 50 wins over the 120 asked for at priority 500, and the two don't
    // count as a conflict.
    auto narrow = view->widthAnchor().constraintEqualToConstant(50);
    auto wide = view->widthAnchor().constraintEqualToConstant(120);
    wide->setPriority(500);
    NSLayoutConstraint::activate({leading, narrow, wide,
                                  view->topAnchor().constraintEqualTo(container->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(10)});
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(10, 0, 50, 10));

    leading->setConstant(25);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().origin.x, 25);

    // With the required width gone, the weaker one is the only width left and applies in full.
    narrow->setActive(false);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 120);

    // Priority changed while inactive, then back in: now below `wide`.
    narrow->setPriority(400);
    narrow->setActive(true);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 120);
    // A low priority matters only against a rival. Alone, the constraint at 400 is met exactly.
    wide->setActive(false);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 50);
}

// A pass makes again only what changed: a constant or priority edited while the constraint stays active,
// and what a layoutSubviews changes under its own view (a frame set by code, a constant), are solved in the
// same pass that made the change.
TEST_F(AutoLayoutTest, EditsOfActiveConstraintsAndChangesMadeInLayoutSubviewsAreSolved) {
    // Changes its subviews' input during layout, which the solver can know only after this view's
    // own size is settled. `gap` must be set before the first pass, as `layoutSubviews` uses it
    // without a check.
    struct Placing : UIView {
        std::shared_ptr<UIView> placed = std::make_shared<UIView>();
        std::shared_ptr<NSLayoutConstraint> gap;
        void layoutSubviews() override {
            placed->setFrame(CGRect(bounds().size.width / 4, 0, 20, 20));
            gap->setConstant(bounds().size.height / 10);
        }
    };
    auto parent = constrained<Placing>();
    // `placed` keeps its autoresizing translation, so the frame set during layout becomes input
    // for `follower`, whose leading edge hangs on it.
    parent->addSubview(parent->placed);
    auto follower = std::make_shared<UIView>();
    follower->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(follower);
    parent->gap = follower->topAnchor().constraintEqualTo(parent->topAnchor());
    auto width = parent->widthAnchor().constraintEqualToConstant(200);
    auto wide = follower->widthAnchor().constraintEqualToConstant(30);
    auto narrow = follower->widthAnchor().constraintEqualToConstant(10);
    wide->setPriority(500);
    narrow->setPriority(750);
    NSLayoutConstraint::activate(
        {parent->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
         parent->topAnchor().constraintEqualTo(container->topAnchor()), width,
         parent->heightAnchor().constraintEqualToConstant(100),
         follower->leadingAnchor().constraintEqualTo(parent->placed->trailingAnchor()), parent->gap, wide,
         narrow, follower->heightAnchor().constraintEqualToConstant(10)});
    // The parent is 200 by 100. `placed` goes to x 200 / 4 = 50 and ends at 70, and the gap
    // becomes 100 / 10 = 10. Of the two widths the one at 750 wins, so `follower` is 10 wide at
    // (70, 10).
    container->layoutIfNeeded();
    EXPECT_EQ(follower->frame(), CGRect(70, 10, 10, 10));

    // Both edits are made on active constraints. At a width of 120, `placed` runs from 30 to 50,
    // so `follower` moves to 50. The narrow width now ranks below the wide one at 500, so 30
    // applies.
    width->setConstant(120);
    narrow->setPriority(400);
    container->layoutIfNeeded();
    EXPECT_EQ(follower->frame(), CGRect(50, 10, 30, 10));
}

TEST_F(AutoLayoutTest, AHigherPriorityWinsOverAnyNumberOfLowerOnes) {
    auto view = constrained();
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  view->topAnchor().constraintEqualTo(container->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(10)});
    // Made here but left inactive until the second half, so the first pass sees just the optional
    // widths.
    auto required = view->widthAnchor().constraintEqualToConstant(100);
    Constraints lower;
    // Twenty equal wishes test that priorities are ranks and not weights: in a weighted sum,
    // enough lower ones could outvote a higher one.
    for (int i = 0; i < 20; ++i) {
        lower.push_back(view->widthAnchor().constraintEqualToConstant(200));
        lower.back()->setPriority(999);
    }
    auto middle = view->widthAnchor().constraintEqualToConstant(150);
    middle->setPriority(998);
    NSLayoutConstraint::activate(lower);
    middle->setActive(true);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 200);  // 999 beats 998 however they add up
    required->setActive(true);
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame().size.width, 100);  // 1000 beats twenty 999s
}

TEST_F(AutoLayoutTest, ConflictingRequiredConstraintsAreReportedOnceAndLayoutCompletes) {
    // Static, so the sink is added to the logger once per process even if the test is repeated; a
    // second sink would receive the same lines again.
    static const auto sink = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    // The sink outlives a single run, so lines from earlier runs have to go before counting.
    sink->clear();
    auto view = constrained();
    view->setAccessibilityIdentifier("badge");
    // Both are required and can't hold together. The one activated first is kept and the other is
    // reported and given up, so the order in the list below decides the width.
    auto first = view->widthAnchor().constraintEqualToConstant(100);
    auto second = view->widthAnchor().constraintEqualToConstant(200);
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 4),
                                  view->topAnchor().constraintEqualTo(container->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(10), first, second});
    container->layoutIfNeeded();
    // Forces a real second pass over the same conflict; without the mark, it might find nothing to
    // do and the count of one would prove little.
    container->setNeedsLayout();
    container->layoutIfNeeded();

    int reports = 0;
    for (const auto& line : sink->lines()) {
        if (line.message.find("Unable to satisfy") != std::string::npos) {
            ++reports;
            // The identifier set above names the view in the report, and 200 shows that the
            // rejected constraint is described.
            EXPECT_THAT(line.message, testing::HasSubstr("'badge'"));
            EXPECT_THAT(line.message, testing::HasSubstr("200"));
        }
    }
    EXPECT_EQ(reports, 1);
    // The view is still placed by all the other constraints, with the kept width of 100.
    EXPECT_EQ(view->frame(), CGRect(4, 0, 100, 10));
}

TEST_F(AutoLayoutTest, HuggingAndCompressionDecideWhichViewGivesWay) {
    // Two views in a row, pinned to both edges: the one that hugs less grows, the one that resists less
    // shrinks.
    auto a = constrained<SizedView>(CGSize{80, 20});
    auto b = constrained<SizedView>(CGSize{60, 20});
    NSLayoutConstraint::activate({a->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  b->leadingAnchor().constraintEqualTo(a->trailingAnchor()),
                                  b->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
                                  a->topAnchor().constraintEqualTo(container->topAnchor()),
                                  b->topAnchor().constraintEqualTo(container->topAnchor())});
    // One above the default of 250, which `b` keeps. `a` holds to its 80 and `b` takes the
    // remaining 300 - 80 = 220.
    a->setContentHuggingPriority(251, UIView::Axis::horizontal);
    container->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRect(0, 0, 80, 20));
    EXPECT_EQ(b->frame(), CGRect(80, 0, 220, 20));

    a->setSize(CGSize{200, 20});
    b->setSize(CGSize{200, 20});
    // Now they want 400 of 300. `b` resists at 749, one below the default that `a` keeps, so `b`
    // alone is squeezed to 100.
    b->setContentCompressionResistancePriority(749, UIView::Axis::horizontal);
    container->layoutIfNeeded();
    EXPECT_EQ(a->frame().size.width, 200);
    EXPECT_EQ(b->frame().size.width, 100);
}

TEST_F(AutoLayoutTest, SafeAreaGuidesFollowTheWindowInsets) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 375, 812));
    auto view = std::make_shared<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    // Vertical edges follow the safe area and horizontal ones the layout margins of 8 points, so
    // both kinds of guide are solved in one pass: the width is 375 - 8 - 8 = 359.
    NSLayoutConstraint::activate({
        view->topAnchor().constraintEqualTo(window->safeAreaLayoutGuide().topAnchor()),
        view->bottomAnchor().constraintEqualTo(window->safeAreaLayoutGuide().bottomAnchor()),
        view->leadingAnchor().constraintEqualTo(window->layoutMarginsGuide().leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(window->layoutMarginsGuide().trailingAnchor()),
    });
    window->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(8, 44, 359, 812 - 44 - 34));

    // A view's own guide: what of it the window's safe area leaves.
    auto header = std::make_shared<UIView>(CGRect(0, 0, 375, 100));
    window->addSubview(header);
    auto title = std::make_shared<UIView>();
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    header->addSubview(title);
    NSLayoutConstraint::activate(
        {title->topAnchor().constraintEqualTo(header->safeAreaLayoutGuide().topAnchor()),
         title->bottomAnchor().constraintEqualTo(header->bottomAnchor()),
         title->leadingAnchor().constraintEqualTo(header->leadingAnchor()),
         title->widthAnchor().constraintEqualToConstant(10)});
    window->layoutIfNeeded();
    EXPECT_EQ(title->frame(), CGRect(0, 44, 10, 56));
}

TEST_F(AutoLayoutTest, LayoutSubviewsRunsOnceItsViewsFrameIsKnown) {
    // Notes the bounds at each call, so the test can see the first one and not just the last.
    struct Recording : UIView {
        std::vector<CGRect> seen;
        void layoutSubviews() override { seen.push_back(bounds()); }
    };
    auto view = constrained<Recording>();
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  view->topAnchor().constraintEqualTo(container->topAnchor()),
                                  view->widthAnchor().constraintEqualToConstant(64),
                                  view->heightAnchor().constraintEqualToConstant(32)});
    container->layoutIfNeeded();
    // `front()` and `back()` may not be called on an empty vector, so a layout that never ran must
    // stop the test here.
    ASSERT_FALSE(view->seen.empty());
    EXPECT_EQ(view->seen.back(), CGRect(0, 0, 64, 32));
    // The first call must already see the final size. A call before solving would have recorded
    // empty bounds. More than one call is allowed.
    EXPECT_EQ(view->seen.front(), CGRect(0, 0, 64, 32));
}

TEST_F(AutoLayoutTest, LayoutIfNeededOnAnyViewLaysOutTheWholeTree) {
    auto view = constrained();
    // Has no constraints and is only a sibling of the view under test, so asking it for layout
    // must go up to the top of the tree and solve from there.
    auto deep = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    container->addSubview(deep);
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 3),
                                  view->topAnchor().constraintEqualTo(container->topAnchor(), 3),
                                  view->widthAnchor().constraintEqualToConstant(3),
                                  view->heightAnchor().constraintEqualToConstant(3)});
    deep->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(3, 3, 3, 3));
}

TEST_F(AutoLayoutTest, ScrollViewContentSizeComesFromItsContentsConstraints) {
    // The scroll view's own size comes from the container. Constraints from the content to its
    // edges mean the scrollable area instead, while those to its width mean the visible size, so
    // the content can be taller than the view without stretching it.
    auto scroll = constrained<UIScrollView>();
    auto content = std::make_shared<UIView>();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    scroll->addSubview(content);
    NSLayoutConstraint::activate({
        scroll->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        scroll->topAnchor().constraintEqualTo(container->topAnchor()),
        scroll->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
        content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
        content->topAnchor().constraintEqualTo(scroll->topAnchor(), 10),
        content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor(), -10),
        content->widthAnchor().constraintEqualTo(scroll->widthAnchor()),
        content->heightAnchor().constraintEqualToConstant(900),
    });
    container->layoutIfNeeded();
    EXPECT_EQ(scroll->frame(), CGRect(0, 0, 300, 200));
    EXPECT_EQ(content->frame(), CGRect(0, 10, 300, 900));
    // The height is 10 + 900 + 10 = 920, gaps included. Tying the width to the visible 300 leaves
    // no sideways scrolling.
    EXPECT_EQ(scroll->contentSize(), (CGSize{300, 920}));
}

TEST_F(AutoLayoutTest, FittingSizeFollowsTheContentWithoutMovingAnything) {
    // The frame is smaller than the content on purpose: measuring must not be held to it, and must
    // leave it as it is.
    auto card = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    auto body = std::make_shared<SizedView>(CGSize{120, 48});
    body->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(body);
    NSLayoutConstraint::activate({body->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
                                  body->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
                                  body->topAnchor().constraintEqualTo(card->topAnchor(), 8),
                                  body->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -8)});
    // With nothing else asked for, the card shrinks around the body: 16 + 120 + 16 = 152 by 8 + 48
    // + 8 = 64.
    EXPECT_EQ(card->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), (CGSize{152, 64}));
    // The width of 300 is required, so the body is stretched beyond its 120. The height of 0 is
    // asked for at the low fitting level and loses to the content, which gives 64 again.
    EXPECT_EQ(card->systemLayoutSizeFitting(CGSize{300, 0}, UILayoutPriorityRequired,
                                            UILayoutPriorityFittingSizeLevel),
              (CGSize{300, 64}));
    EXPECT_EQ(card->frame(), CGRect(0, 0, 10, 10));
}

TEST_F(AutoLayoutTest, WrappingLabelsGrowTallerAtTheWidthLayoutGivesThem) {
    auto label = constrained<UILabel>();
    label->setNumberOfLines(0);
    label->setText("A long line of words that cannot fit on a single line of a narrow column");
    // Only the width is constrained. The height has to come from the text wrapped at that width,
    // so the solver needs the width before it can ask for the height.
    auto width = label->widthAnchor().constraintEqualToConstant(80);
    NSLayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  label->topAnchor().constraintEqualTo(container->topAnchor()), width});
    container->layoutIfNeeded();
    const CGFloat narrow = label->frame().size.height;
    width->setConstant(280);
    container->layoutIfNeeded();
    const CGFloat wide = label->frame().size.height;
    EXPECT_GT(narrow, wide);
    // Compared in line heights, so the check doesn't depend on the exact metrics of the font.
    EXPECT_GE(narrow, 3 * label->font().lineHeight());
}

TEST_F(AutoLayoutTest, StacksArrangeViewsSizedByTheirOwnConstraints) {
    auto stack = constrained<UIStackView>();
    stack->setAxis(UIView::Axis::vertical);
    stack->setSpacing(8);
    auto row = [] {
        auto view = std::make_shared<UIView>();
        // The returned pointer isn't kept: once active, the constraint is held by the view, as the
        // count of one further down confirms. The view has no width, which the stack must supply.
        view->heightAnchor().constraintEqualToConstant(40)->setActive(true);
        return view;
    };
    auto a = row(), b = row(), c = row();
    for (const auto& view : {a, b, c}) {
        stack->addArrangedSubview(view);
        // Being arranged must not change what the view measures by itself. The count then shows
        // that the stack adds nothing to the view's own list of constraints.
        EXPECT_EQ(view->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height, 40);
        EXPECT_EQ(view->constraints().size(), 1u);
    }
    // No bottom edge or height is given, so the stack's height comes from its rows: 3 * 40 + 2 * 8
    // = 136, with the third at 2 * (40 + 8) = 96.
    NSLayoutConstraint::activate({stack->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10),
                                  stack->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -10),
                                  stack->topAnchor().constraintEqualTo(container->topAnchor(), 10)});
    container->layoutIfNeeded();
    EXPECT_EQ(stack->frame(), CGRect(10, 10, 280, 136));
    EXPECT_EQ(c->frame(), CGRect(0, 96, 280, 40));

    // A hidden row gives up its height and its gap as well, leaving 40 + 8 + 40 = 88 with the
    // third row at 48. It remains arranged; only the flag changes.
    b->setHidden(true);
    container->layoutIfNeeded();
    EXPECT_EQ(stack->frame().size.height, 88);
    EXPECT_EQ(c->frame(), CGRect(0, 48, 280, 40));
}

TEST_F(AutoLayoutTest, StacksOfWrappingTextAreAsTallAsTheTextAtTheWidthTheyGet) {
    const std::string words = "A long line of words that cannot fit on a single line of a narrow column";
    // A new label on each call, since a view can have just one superview.
    const auto wrapping = [&] {
        auto label = std::make_shared<UILabel>();
        label->setNumberOfLines(0);
        label->setText(words);
        return label;
    };
    auto column = constrained<UIStackView>();
    column->setAxis(UIView::Axis::vertical);
    auto text = wrapping();
    auto footer = std::make_shared<SizedView>(CGSize{20, 10});
    column->addArrangedSubview(text);
    column->addArrangedSubview(footer);
    auto row = constrained<UIStackView>();
    // Equal shares of 170 less the gap of 10 give each label 80, the same width as the column, so
    // the same lower bound of three lines fits both stacks.
    row->setDistribution(UIStackView::Distribution::fillEqually);
    row->setSpacing(10);
    auto left = wrapping(), right = wrapping();
    // Replaces the long text, so the two labels differ in height and the row has to choose the
    // taller one.
    right->setText("Short");
    row->addArrangedSubview(left);
    row->addArrangedSubview(right);
    NSLayoutConstraint::activate({column->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  column->topAnchor().constraintEqualTo(container->topAnchor()),
                                  column->widthAnchor().constraintEqualToConstant(80),
                                  row->leadingAnchor().constraintEqualTo(column->trailingAnchor()),
                                  row->topAnchor().constraintEqualTo(container->topAnchor()),
                                  row->widthAnchor().constraintEqualToConstant(170)});
    container->layoutIfNeeded();

    const CGFloat line = text->font().lineHeight();
    EXPECT_EQ(text->frame().size.width, 80);
    EXPECT_GE(text->frame().size.height, 3 * line) << "wrapped at the stack's width";
    // No spacing was set, so the footer starts exactly where the wrapped text ends, and the column
    // ends with the footer. A column sized for one line of text would break both checks.
    EXPECT_EQ(footer->frame().origin.y, text->frame().maxY());
    EXPECT_EQ(column->frame().size.height, footer->frame().maxY());

    EXPECT_EQ(left->frame().size.width, 80);
    EXPECT_GE(left->frame().size.height, 3 * line);
    EXPECT_EQ(row->frame().size.height, left->frame().size.height) << "the taller of the two";
}

// Cells whose content view holds one block of a given height, 8 points from the top and bottom.
class BlockSource : public UITableViewDataSource {
public:
    explicit BlockSource(std::vector<CGFloat> heights) : heights_(std::move(heights)) {}
    int tableViewNumberOfRowsInSection(UITableView&, int) override {
        return static_cast<int>(heights_.size());
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        // May hand back a cell used before for another row, so everything below must work for new
        // and reused cells.
        auto cell = table.dequeueReusableCell("block", path);
        UIView& content = cell->contentView();
        // Views and constraints are made once per cell. Repeating this for a reused one would pin
        // a second block in it with constraints of its own.
        if (content.subviews().empty()) {
            auto block = std::make_shared<UIView>();
            block->setTranslatesAutoresizingMaskIntoConstraints(false);
            content.addSubview(block);
            // Zero is only a starting value; the loop below sets the real height for new cells
            // too.
            auto height = block->heightAnchor().constraintEqualToConstant(0);
            // The name is how the loop finds this constraint again in a reused cell, where the
            // local pointer is long gone.
            height->setIdentifier("block height");
            NSLayoutConstraint::activate(
                {block->topAnchor().constraintEqualTo(content.topAnchor(), 8),
                 block->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -8),
                 block->leadingAnchor().constraintEqualTo(content.leadingAnchor(), 16),
                 block->trailingAnchor().constraintEqualTo(content.trailingAnchor()), height});
        }
        // Runs for each request, as a reused cell still has the height of the row it showed
        // before. A fixed height lives in the block's own list, so the block is the place to look.
        for (const auto& constraint : content.subviews().front()->constraints()) {
            if (constraint->identifier() == "block height") {
                // The row count is the size of the same vector, so a path from the table is within
                // range.
                constraint->setConstant(heights_[static_cast<std::size_t>(path.row)]);
            }
        }
        return cell;
    }

private:
    std::vector<CGFloat> heights_;
};

TEST_F(AutoLayoutTest, TableRowsOfAutomaticHeightTakeTheHeightOfTheirCellsConstraints) {
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 320, 600));
    table->registerClass<UITableViewCell>("block");
    // Differs from all the final heights, so a row left at the estimate would fail the checks.
    table->setEstimatedRowHeight(44);
    auto source = std::make_shared<BlockSource>(std::vector<CGFloat>{20, 60, 35});
    table->setDataSource(source);
    table->layoutIfNeeded();
    // A row is its block plus 8 above and 8 below: 36, 76 and 51. The origins add up the measured
    // rows before them: 0, 36 and 36 + 76 = 112.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)), CGRect(0, 0, 320, 36));
    EXPECT_EQ(table->rectForRow(IndexPath(1, 0)), CGRect(0, 36, 320, 76));
    EXPECT_EQ(table->rectForRow(IndexPath(2, 0)), CGRect(0, 112, 320, 51));
    const auto cell = table->cellForRow(IndexPath(1, 0));
    ASSERT_NE(cell, nullptr);
    // The block is inset by 16 on the leading side only, so it is 320 - 16 = 304 wide, and it
    // keeps its height of 60.
    EXPECT_EQ(cell->contentView().subviews().front()->frame(), CGRect(16, 8, 304, 60));
}

// A cell whose content grew after it was measured keeps its row until an (empty) batch of updates ends.
TEST_F(AutoLayoutTest, AnEmptyBatchOfUpdatesMeasuresTheShownCellsAgain) {
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 320, 600));
    table->registerClass<UITableViewCell>("block");
    table->setEstimatedRowHeight(44);
    auto source = std::make_shared<BlockSource>(std::vector<CGFloat>{20, 60});
    table->setDataSource(source);
    table->layoutIfNeeded();
    const auto cell = table->cellForRow(IndexPath(0, 0));
    ASSERT_NE(cell, nullptr);
    // Edits the shown cell directly, behind the data source, which still holds 20 for this row.
    // `front()` relies on the height being first in the block's own list.
    cell->contentView().subviews().front()->constraints().front()->setConstant(100);
    table->layoutIfNeeded();
    // Layout alone keeps the measured height of 20 + 16 = 36, even though the cell's content now
    // asks for more.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)).size.height, 36) << "measured once, until told";

    // No rows are changed in between; ending the batch is itself the signal to measure again.
    table->beginUpdates();
    table->endUpdates();
    table->layoutIfNeeded();
    // 100 + 16 = 116, and the next row moves down to match. Asking the data source again would
    // have set the block back to 20 and the row to 36, so the height also shows that the existing
    // cell was measured.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)), CGRect(0, 0, 320, 116));
    EXPECT_EQ(table->rectForRow(IndexPath(1, 0)), CGRect(0, 116, 320, 76));
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0)), cell) << "the shown cell is measured, not made again";
}

}  // namespace
}  // namespace vyn
