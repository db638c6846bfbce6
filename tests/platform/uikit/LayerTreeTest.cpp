#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace vyn
