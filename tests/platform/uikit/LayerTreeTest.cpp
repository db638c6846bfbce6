#include <gtest/gtest.h>

#include <memory>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIView.hpp"

namespace vyn {
namespace {

TEST(LayerTree, SubviewLayerSitsInItsSuperviewsLayerWhicheverIsAskedFirst) {
    auto parent = std::make_shared<UIView>();
    auto first = std::make_shared<UIView>();
    auto second = std::make_shared<UIView>();
    parent->addSubview(first);
    parent->addSubview(second);
    ASSERT_EQ(second->layer()->superlayer(), parent->layer().get());
    ASSERT_EQ(parent->layer()->sublayers().size(), 2u);
    EXPECT_EQ(parent->layer()->sublayers()[0], first->layer()) << "in subview order";
}

// Views far deeper than a thread's stack holds one level per frame: their layers are made, from the top or
// from the bottom, and drawn.
TEST(LayerTree, LayersOfATreeOfAnyDepthAreMadeAndDrawn) {
    constexpr int kDepth = 40'000;
    for (const bool fromTheBottom : {false, true}) {
        // Made from the bottom up and taken apart from the top down, so that neither is as deep as the tree.
        auto deepest = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
        deepest->setBackgroundColor(UIColor(0, 0, 1));
        auto root = deepest;
        for (int level = 0; level < kDepth; ++level) {
            auto parent = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
            parent->addSubview(root);
            root = parent;
        }
        (fromTheBottom ? deepest : root)->layer();  // the first asked for makes all of them
        ASSERT_EQ(deepest->layer()->superlayer(), deepest->superview()->layer().get());
        auto context = CGContext::makeBitmap(20, 20);
        root->layer()->render(*context);
        EXPECT_EQ(context->pixelBytes(10, 10)[2], 255)
            << (fromTheBottom ? "from the bottom" : "from the top");
        while (!root->subviews().empty()) {
            auto below = root->subviews().front();
            below->removeFromSuperview();
            root = below;
        }
    }
}

}  // namespace
}  // namespace vyn
