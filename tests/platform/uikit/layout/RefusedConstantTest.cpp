#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "../UIKitTest.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"

namespace vyn {
namespace {

// A constant edit that conflicts with a required constraint is refused while the conflict lasts; once the
// other constraint is relaxed or gone, the next pass settles at the edited constant, as the platform does.
// The edited constraint is activated first, so that a pass visits it before the one that conflicts.
class RefusedConstantTest : public test::UIKitTest {};

TEST_F(RefusedConstantTest, ARefusedConstantTakesEffectOnceTheConflictIsGone) {
    struct Case {
        const char* name;
        std::function<void(NSLayoutConstraint& bound)> liftConflict;
    };
    const Case cases[] = {
        {"the bound relaxed", [](NSLayoutConstraint& bound) { bound.setConstant(250); }},
        {"the bound removed", [](NSLayoutConstraint& bound) { bound.setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = std::make_shared<UIView>(CGRect(0, 0, 300, 200));
        auto view = std::make_shared<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
        auto width = view->widthAnchor().constraintEqualToConstant(100);
        auto bound = view->widthAnchor().constraintLessThanOrEqualToConstant(150);
        NSLayoutConstraint::activate({width, bound,
                                      view->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                      view->topAnchor().constraintEqualTo(container->topAnchor()),
                                      view->heightAnchor().constraintEqualToConstant(10)});
        container->layoutIfNeeded();
        ASSERT_EQ(view->frame().size.width, 100);

        width->setConstant(200);
        container->layoutIfNeeded();
        EXPECT_EQ(view->frame().size.width, 100);

        c.liftConflict(*bound);
        container->layoutIfNeeded();
        EXPECT_EQ(view->frame().size.width, 200);
    }
}

}  // namespace
}  // namespace vyn
