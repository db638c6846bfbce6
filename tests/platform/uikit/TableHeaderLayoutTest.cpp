#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class TableHeaderLayoutTest : public test::UIKitTest {};

// A header pinned to the table by constraints, as kits that stretch their header do.
TEST_F(TableHeaderLayoutTest, AHeaderConstrainedToTheTableLeavesItsContentSizeAlone) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 320, 600));
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 320, 600));
    window->addSubview(table);
    window->makeKeyAndVisible();
    auto header = std::make_shared<UIView>(CGRect(0, 0, 320, 240));
    table->setTableHeaderView(header);
    header->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({header->topAnchor().constraintEqualTo(table->topAnchor()),
                                  header->centerXAnchor().constraintEqualTo(table->centerXAnchor()),
                                  header->widthAnchor().constraintEqualTo(table->widthAnchor()),
                                  header->heightAnchor().constraintEqualToConstant(240)});
    window->layoutIfNeeded();
    window->layoutIfNeeded();
    EXPECT_EQ(table->contentSize(), (CGSize{320, 240}));
    EXPECT_EQ(header->frame(), CGRect(0, 0, 320, 240));
    EXPECT_FALSE(table->needsLayout()) << "a pass that changed nothing asks for no other";
    // Passes that never settle would keep the run loop busy for good.
    table->removeFromSuperview();
}

}  // namespace
}  // namespace vyn
