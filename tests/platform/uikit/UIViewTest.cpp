/*
 * Builds small view trees and checks that the view side and the layer side of each tree agree, and
 * that lookups walking the tree (hit testing, coordinate conversion, window, safe area, tint) give
 * the expected answer. Views carry integer tags, so an order of subviews can be compared as a
 * plain list of numbers, back to front. A view's layer is made on demand, so some tests change the
 * view before the first call to `layer()` and others after it; that order is part of what they
 * check. Trees are owned by local `shared_ptr`s, while links upwards come back as raw pointers.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "quartzcore/CALayer.hpp"
#include "uikit/UIView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

class UIViewTest : public test::UIKitTest {};

// The default zero frame suits tests about order or ownership. Tests that hit test or convert
// points must pass a real frame, because a zero-sized view contains no point.
std::shared_ptr<UIView> viewTagged(int tag, CGRect frame = CGRect::zero()) {
    auto view = std::make_shared<UIView>(frame);
    view->setTag(tag);
    return view;
}

// Reads back to front: the first tag belongs to the subview drawn first, the last to the one on
// top.
std::vector<int> tags(const UIView& view) {
    std::vector<int> out;
    for (const auto& subview : view.subviews()) {
        out.push_back(subview->tag());
    }
    return out;
}

// Calling this makes the view's layer if it has none yet, so a test that wants the layer made late
// must not call it early. The raw pointers are good for identity checks while the tree is alive.
std::vector<const CALayer*> layers(const UIView& view) {
    std::vector<const CALayer*> out;
    for (const auto& sublayer : view.layer()->sublayers()) {
        out.push_back(sublayer.get());
    }
    return out;
}

// The tags run [1, 2], then [3, 1, 2] after c goes below a, and [3, 1, 4, 2] after d goes above a.
// Bringing c to the front gives [1, 4, 2, 3], and sending b to the back gives [2, 1, 4, 3].
// Exchanging indices 0 and 3 swaps the outer two.
TEST_F(UIViewTest, ZOrderOperationsKeepSubviewsAndLayersInStep) {
    auto root = viewTagged(0);
    auto a = viewTagged(1), b = viewTagged(2), c = viewTagged(3), d = viewTagged(4);
    root->addSubview(a);
    root->addSubview(b);
    root->layer();  // From here on the layer tree follows every change.
    root->insertSubviewBelow(c, a.get());
    root->insertSubviewAbove(d, a.get());
    EXPECT_THAT(tags(*root), ElementsAre(3, 1, 4, 2));
    root->bringSubviewToFront(c.get());
    root->sendSubviewToBack(b.get());
    EXPECT_THAT(tags(*root), ElementsAre(2, 1, 4, 3));
    root->exchangeSubview(0, 3);
    EXPECT_THAT(tags(*root), ElementsAre(3, 1, 4, 2));
    // Compares layer identity in the same order as the tags. A layer tree that missed one of the
    // moves would still hold four layers, but in another order.
    EXPECT_THAT(layers(*root),
                ElementsAre(c->layer().get(), a->layer().get(), d->layer().get(), b->layer().get()));
}

TEST_F(UIViewTest, LayerMadeLateHoldsTheSubviewLayersInOrderAndMirrorsTheView) {
    auto root = viewTagged(0, CGRect(10, 20, 100, 50));
    auto a = viewTagged(1), b = viewTagged(2);
    root->addSubview(a);
    root->addSubview(b);
    // These setters run before the layer exists, so the view must remember the values and hand
    // them over when `layer()` first makes it.
    root->setBackgroundColor(UIColor::red());
    root->setAlpha(0.5);
    root->setClipsToBounds(true);
    root->setHidden(true);
    const auto& layer = root->layer();
    EXPECT_THAT(layers(*root), ElementsAre(a->layer().get(), b->layer().get()));
    EXPECT_EQ(layer->frame(), CGRect(10, 20, 100, 50));
    EXPECT_EQ(layer->backgroundColor(), UIColor::red().cgColor());
    // 0.5 has an exact float form, so plain equality holds even though the view's alpha was given
    // as a double.
    EXPECT_EQ(layer->opacity(), 0.5f);
    EXPECT_TRUE(layer->masksToBounds());
    EXPECT_TRUE(layer->isHidden());
    // `layer` still refers to the layer made above, so this checks that later changes reach the
    // existing layer too.
    root->setFrame(CGRect(0, 0, 30, 40));
    EXPECT_EQ(layer->frame(), CGRect(0, 0, 30, 40));
}

TEST_F(UIViewTest, AddingAViewElsewhereMovesItAndCyclesAreRefused) {
    auto first = viewTagged(1), second = viewTagged(2), child = viewTagged(3);
    first->addSubview(child);
    // No explicit removal comes first: adding to `second` has to take the child out of `first`, or
    // it would have two parents.
    second->addSubview(child);
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_EQ(child->superview(), second.get());
    // `second` already holds `child`, so this would make an ancestor its own descendant. The next
    // call is the shortest such cycle. Both must leave the tree as it was, since walks up or down
    // a cycle would not end.
    child->addSubview(second);
    child->addSubview(child);
    EXPECT_TRUE(child->subviews().empty());
    EXPECT_EQ(second->superview(), nullptr);
}

TEST_F(UIViewTest, SubviewOutlivingItsSuperviewHasNone) {
    auto child = viewTagged(1);
    {
        // The parent's last owner goes at the end of this block while the child lives on. The
        // child's raw superview pointer must be cleared by then, or the check below would compare
        // a dangling address.
        auto parent = viewTagged(0);
        parent->addSubview(child);
    }
    EXPECT_EQ(child->superview(), nullptr);
}

TEST_F(UIViewTest, WindowReachesTheWholeSubtreeAndLeavesWithIt) {
    auto window = std::make_shared<UIWindow>();
    auto parent = viewTagged(1), child = viewTagged(2);
    // The child joins the parent before the parent joins the window, so the window has to be found
    // through the parent, both on the way in and on the way out.
    parent->addSubview(child);
    window->addSubview(parent);
    EXPECT_EQ(child->window(), window.get());
    parent->removeFromSuperview();
    EXPECT_EQ(child->window(), nullptr);
}

TEST_F(UIViewTest, HitTestFindsTheTopmostVisibleInteractiveView) {
    auto root = viewTagged(0, CGRect(0, 0, 100, 100));
    auto back = viewTagged(1, CGRect(0, 0, 100, 100));
    auto front = viewTagged(2, CGRect(0, 0, 50, 50));
    auto inner = viewTagged(3, CGRect(10, 10, 10, 10));
    root->addSubview(back);
    root->addSubview(front);
    front->addSubview(inner);
    // `inner` spans 10 to 20 in `front`, whose origin is the root's, so (15, 15) reaches it. (30,
    // 30) is in `front` but past `inner`, and (80, 80) is past `front`, which ends at 50, leaving
    // `back`.
    EXPECT_EQ(root->hitTest({15, 15}, nullptr), inner.get());
    EXPECT_EQ(root->hitTest({30, 30}, nullptr), front.get());
    EXPECT_EQ(root->hitTest({80, 80}, nullptr), back.get());

    struct Case {
        std::function<void()> change;
        int expectedTag;
    };
    // The first three cases rule out `front`, which takes `inner` with it even though `inner`
    // itself is still eligible, so `back` (1) answers. An alpha of 0.005 counts as invisible
    // although it isn't zero. The last case rules out just `inner`, so its parent `front` (2)
    // answers.
    const Case cases[] = {
        {[&] { front->setHidden(true); }, 1},
        {[&] { front->setAlpha(0.005); }, 1},
        {[&] { front->setUserInteractionEnabled(false); }, 1},
        {[&] { inner->setUserInteractionEnabled(false); }, 2},
    };
    for (const Case& c : cases) {
        // Changes stay on the views, so each case starts from a full reset. Without it, the hidden
        // `front` of the first case would give tag 1 in all the later ones, and the last would
        // fail.
        front->setHidden(false);
        front->setAlpha(1);
        front->setUserInteractionEnabled(true);
        inner->setUserInteractionEnabled(true);
        c.change();
        EXPECT_EQ(root->hitTest({15, 15}, nullptr)->tag(), c.expectedTag);
    }
    // A subview sticking out of its parent is not hit outside the parent's bounds.
    auto outside = viewTagged(4, CGRect(60, 60, 100, 100));
    // The loop leaves `front` visible and interactive, so only its bounds can cause the miss.
    // `outside` spans 60 to 160 in both directions and would contain (90, 90), but `front` ends at
    // 50.
    front->addSubview(outside);
    EXPECT_EQ(root->hitTest({90, 90}, nullptr), back.get());
}

TEST_F(UIViewTest, ConvertsThroughFramesAndScrolledBounds) {
    auto root = viewTagged(0, CGRect(0, 0, 400, 400));
    auto scrolled = viewTagged(1, CGRect(10, 20, 200, 200));
    // A bounds origin of y 50 scrolls the content up by 50 while the frame stays where it was.
    // Going up from a subview, the bounds origin is subtracted and then the frame's origin is
    // added.
    scrolled->setBounds(CGRect(0, 50, 200, 200));
    auto child = viewTagged(2, CGRect(5, 60, 20, 20));
    root->addSubview(scrolled);
    scrolled->addSubview(child);
    // The child's origin (5, 60) less the bounds origin (0, 50) is (5, 10), and plus the frame's
    // origin (10, 20) is (15, 30). No window is involved, so a null target means the top of the
    // tree, here `root`.
    EXPECT_EQ(child->convert(CGPoint{0, 0}, nullptr), (CGPoint{15, 30}));
    EXPECT_EQ(child->convert(CGRect(1, 1, 2, 2), root.get()), CGRect(16, 31, 2, 2));
    // The way down undoes the same steps in reverse. `convertFrom` with null must agree with it,
    // as the root's own origin is zero.
    EXPECT_EQ(root->convert(CGPoint{15, 30}, child.get()), (CGPoint{0, 0}));
    EXPECT_EQ(child->convertFrom(CGPoint{15, 30}, nullptr), (CGPoint{0, 0}));
}

TEST_F(UIViewTest, SafeAreaInsetsAreTheWindowsWhereTheViewMeetsThem) {
    auto window = std::make_shared<UIWindow>();
    auto full = viewTagged(1, window->bounds());
    auto middle = viewTagged(2, CGRect(0, 100, 375, 100));
    auto top = viewTagged(3, CGRect(0, 20, 375, 100));
    window->addSubview(full);
    window->addSubview(middle);
    window->addSubview(top);
    // The window's insets are 44 at the top and 34 at the bottom. `middle` covers y 100 to 200 and
    // meets neither. `top` starts at y 20, so 44 - 20 = 24 of the inset lies over it.
    EXPECT_EQ(full->safeAreaInsets(), (UIEdgeInsets{44, 0, 34, 0}));
    EXPECT_EQ(middle->safeAreaInsets(), UIEdgeInsets{});
    EXPECT_EQ(top->safeAreaInsets().top, 24);
    // 734 is the window's height of 812 less 44 and 34.
    EXPECT_EQ(full->safeAreaLayoutGuide().layoutFrame(), CGRect(0, 44, 375, 734));
    // A view in no window has nothing to take insets from, so they are zero.
    EXPECT_EQ(viewTagged(4, CGRect(0, 0, 10, 10))->safeAreaInsets(), UIEdgeInsets{});
}

TEST_F(UIViewTest, TintColorIsInheritedUntilAViewSetsItsOwn) {
    auto parent = viewTagged(1), child = viewTagged(2);
    parent->addSubview(child);
    // With no tint set anywhere up the chain, the lookup ends at the system blue.
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
    // The child was asked for its tint before this, so an inherited value must be looked up again
    // and not kept from the first answer.
    parent->setTintColor(UIColor::red());
    EXPECT_EQ(child->tintColor(), UIColor::red());
    child->setTintColor(UIColor::green());
    EXPECT_EQ(child->tintColor(), UIColor::green());
}

// A layer class of its own, as views backed by a shadow layer have; it builds subviews in its constructor.
class ElevatedLayer : public CALayer {
public:
    CGFloat elevation = 0;
};

class ElevatedView : public UIView {
public:
    // The subview is added before anything here asks for the layer. Inside this body virtual calls
    // already reach this class, so a layer made now comes from the `makeLayer` below; one made in
    // the `UIView` constructor would be a plain `CALayer`.
    ElevatedView() : UIView(CGRect(0, 0, 50, 50)) {
        addSubview(std::make_shared<UIView>(CGRect(0, 0, 10, 10)));
        layerAs().elevation = 8;
    }
    // The unchecked cast is valid only while `makeLayer` returns an `ElevatedLayer`. A subclass
    // overriding it must return that type or one derived from it.
    ElevatedLayer& layerAs() { return static_cast<ElevatedLayer&>(*layer()); }

protected:
    std::shared_ptr<CALayer> makeLayer() const override { return std::make_shared<ElevatedLayer>(); }
};

TEST_F(UIViewTest, ASubclassChoosesItsLayerClassEvenWhenItBuildsSubviewsInItsConstructor) {
    auto view = std::make_shared<ElevatedView>();
    // A checked cast, unlike the one in `layerAs()`, so a layer of the wrong class fails the test
    // instead of being misread.
    auto* layer = dynamic_cast<ElevatedLayer*>(view->layer().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->elevation, 8);
    // Guards the indexing that follows. The one sublayer must be the subview's own layer, not a
    // second one made for the same view.
    ASSERT_EQ(layer->sublayers().size(), 1u);
    EXPECT_EQ(layer->sublayers()[0], view->subviews()[0]->layer());
}

// A view that keeps its drawing is drawn again only once marked for display (a new drawing revision each
// time); any other view is drawn every frame.
TEST_F(UIViewTest, OnlyViewsThatKeepTheirDrawingAreDrawnOnlyWhenMarked) {
    // Counts calls to `draw`, which tells a real redraw from a frame served by the kept drawing.
    struct Counting : UIView {
        using UIView::UIView;
        int draws = 0;
        void draw(const CGRect&) override { ++draws; }
    };
    // Each frame gets a new bitmap, so nothing drawn earlier can linger in the target. What saves
    // a `draw` call must be held on the view's side.
    const auto frames = [](UIView& view, int count) {
        for (int i = 0; i < count; ++i) {
            auto context = CGContext::makeBitmap(20, 20);
            view.layer()->render(*context);
        }
    };
    for (const bool keeps : {true, false}) {
        auto view = std::make_shared<Counting>(CGRect(0, 0, 20, 20));
        view->setAlpha(0.5);  // drawn as a group, which is what is kept
        view->setKeepsDrawingUntilMarked(keeps);
        // The revision is an optional: a view that doesn't keep its drawing has none at all.
        EXPECT_EQ(view->drawingRevision().has_value(), keeps);
        frames(*view, 3);
        EXPECT_EQ(view->draws, keeps ? 1 : 3) << keeps;
        const auto before = view->drawingRevision();
        view->setNeedsDisplay();
        // Marking gives a keeping view a new revision. For the other kind both sides are empty
        // optionals, which compare equal, so the expected result is again `keeps`.
        EXPECT_EQ(view->drawingRevision() != before, keeps);
        frames(*view, 2);
        // The counter runs on: a keeping view draws once more after the mark (1 + 1 = 2) however
        // many frames follow, the other once per frame (3 + 2 = 5).
        EXPECT_EQ(view->draws, keeps ? 2 : 5) << keeps;
    }
}

TEST_F(UIViewTest, AssociatedObjectsLiveWithTheView) {
    auto view = viewTagged(1);
    // A slot that was never set gives a null pointer, not a default value, so callers must check
    // before reading.
    EXPECT_EQ(view->associated<int>("slot"), nullptr);
    view->setAssociated("slot", 42);
    ASSERT_NE(view->associated<int>("slot"), nullptr);
    EXPECT_EQ(*view->associated<int>("slot"), 42);
}

}  // namespace
}  // namespace vyn
