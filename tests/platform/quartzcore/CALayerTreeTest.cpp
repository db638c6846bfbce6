/*
 * Exercises edits to a layer tree, the link between a layer's frame and its position, anchor and
 * transform, the defaults of a shape layer, and the order in which 3D transform steps combine. The
 * tree tests build small trees of named layers, then read back the order of the sublayers' names
 * or a child's superlayer, so that both ends of the parent link are covered. Geometry is compared
 * exactly, except after a rotation, where rounding needs a tolerance.
 */
#include <gmock/gmock.h>

#include "quartzcore/CALayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/CATransform3D.hpp"

#include <numbers>

namespace vyn {
namespace {

using testing::ElementsAre;

std::shared_ptr<CALayer> named(const std::string& name) {
    auto layer = CALayer::make();
    layer->setName(name);
    return layer;
}

std::vector<std::string> names(const CALayer& layer) {
    std::vector<std::string> out;
    for (const auto& sublayer : layer.sublayers()) {
        out.push_back(sublayer->name());
    }
    return out;
}

TEST(CALayerTreeTest, InsertAtBelowAndAboveKeepTheOrder) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    root->addSublayer(a);
    root->addSublayer(b);
    // Index 0 puts c in front of a and b, giving c, a, b. "Above" a then means the slot right
    // after it, so d lands between a and b.
    root->insertSublayer(c, 0);
    root->insertSublayerAbove(d, a.get());
    EXPECT_THAT(names(*root), ElementsAre("c", "a", "d", "b"));
    // Re-inserting a sublayer moves it rather than adding it twice.
    root->insertSublayerBelow(b, c.get());
    EXPECT_THAT(names(*root), ElementsAre("b", "c", "a", "d"));
    // An index past the end means the end: b is taken out first, leaving c, a, d, and then goes
    // last.
    root->insertSublayer(b, 99);
    EXPECT_THAT(names(*root), ElementsAre("c", "a", "d", "b"));
    EXPECT_EQ(b->superlayer(), root.get());
}

TEST(CALayerTreeTest, AddingToAnotherParentMovesTheLayerAndRemovalClearsItsParent) {
    auto first = named("first"), second = named("second"), child = named("child");
    first->addSublayer(child);
    second->addSublayer(child);
    EXPECT_TRUE(first->sublayers().empty());
    EXPECT_EQ(child->superlayer(), second.get());
    child->removeFromSuperlayer();
    EXPECT_EQ(child->superlayer(), nullptr);
    EXPECT_TRUE(second->sublayers().empty());
}

TEST(CALayerTreeTest, ALayerCannotContainItsOwnAncestor) {
    auto top = named("top"), middle = named("middle");
    top->addSublayer(middle);
    // middle already sits under top, so this call would close a loop, and the next would make
    // middle its own parent. Both are ignored without an error and leave the links as they were.
    middle->addSublayer(top);
    middle->addSublayer(middle);
    EXPECT_TRUE(middle->sublayers().empty());
    EXPECT_EQ(top->superlayer(), nullptr);
}

TEST(CALayerTreeTest, SublayerOutlivingItsParentSeesNoParent) {
    auto child = named("child");
    {
        // The inner block holds the test's only reference to parent. When it ends, child must
        // report null and not a dangling pointer.
        auto parent = named("parent");
        parent->addSublayer(child);
    }
    EXPECT_EQ(child->superlayer(), nullptr);
}

TEST(CALayerTreeTest, FrameFollowsPositionAnchorAndTransform) {
    auto layer = CALayer::make();
    layer->setFrame(CGRect(10, 20, 100, 50));
    // The anchor starts in the middle of the layer, so position is the frame's centre: 10 + 100/2
    // = 60 and 20 + 50/2 = 45.
    EXPECT_EQ(layer->position(), (CGPoint{60, 45}));
    EXPECT_EQ(layer->bounds(), CGRect(0, 0, 100, 50));
    layer->setAnchorPoint({0, 0});
    // Changing the anchor keeps position and moves the frame, so the top left corner is now at
    // (60, 45).
    EXPECT_EQ(layer->frame(), CGRect(60, 45, 100, 50));
    layer->setTransform(CATransform3DMakeScale(2, 1, 1));
    // The scale works about the anchor, now the corner, so the width doubles while the origin
    // stays.
    EXPECT_EQ(layer->frame(), CGRect(60, 45, 200, 50));
}

TEST(CALayerTreeTest, ConvertsPointsBetweenLayers) {
    auto root = CALayer::make();
    root->setFrame(CGRect(0, 0, 300, 300));
    auto child = CALayer::make();
    child->setFrame(CGRect(50, 60, 100, 100));
    root->addSublayer(child);
    // The child's origin in root is (50, 60), so (10, 10) becomes (60, 70); the next line goes
    // back the other way.
    EXPECT_EQ(child->convert({10, 10}, root.get()), (CGPoint{60, 70}));
    EXPECT_EQ(root->convert({60, 70}, child.get()), (CGPoint{10, 10}));
}

TEST(CAShapeLayerTest, DefaultsAreThoseOfThePlatform) {
    CAShapeLayer shape;
    EXPECT_EQ(shape.fillColor(), (CGColor{0, 0, 0, 1}));
    EXPECT_FALSE(shape.strokeColor());
    EXPECT_EQ(shape.lineWidth(), 1);
    EXPECT_EQ(shape.strokeEnd(), 1);
    EXPECT_EQ(shape.lineCap(), CGLineCap::butt);
}

TEST(CATransform3DTest, StepsComposeInThePlatformsOrder) {
    // The added step applies first: (1, 1) moves to (6, 6), then scales to (12, 18).
    const CATransform3D t = CATransform3DTranslate(CATransform3DMakeScale(2, 3, 1), 5, 5, 0);
    const CGAffineTransform flat = CATransform3DGetAffineTransform(t);
    EXPECT_EQ(CGPoint({1, 1}).applying(flat), (CGPoint{12, 18}));
    EXPECT_TRUE(CATransform3DIsAffine(t));
    EXPECT_FALSE(CATransform3DIsIdentity(t));
    const CATransform3D widened = CATransform3DScale(CATransform3DIdentity, 2, 1, 1);
    EXPECT_EQ(widened.m11, 2);
    const CGAffineTransform turned =
        CATransform3DGetAffineTransform(CATransform3DMakeRotation(std::numbers::pi / 2, 0, 0, 1));
    const CGPoint p = CGPoint{1, 0}.applying(turned);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    // An axis of zero length gives no direction to turn about, so the result is the identity
    // whatever the angle.
    EXPECT_TRUE(CATransform3DIsIdentity(CATransform3DMakeRotation(1, 0, 0, 0)));
}

}  // namespace
}  // namespace vyn
