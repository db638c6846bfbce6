#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "../UIKitTest.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {
namespace {

using Alignment = UIStackView::Alignment;
using Distribution = UIStackView::Distribution;

// A view whose content asks for a fixed size, like a button with a known title.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize size) : size_(size) {}
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

class StackArrangementTest : public test::UIKitTest {
protected:
    static std::shared_ptr<SizedView> sized(CGFloat width, CGFloat height) {
        return std::make_shared<SizedView>(CGSize{width, height});
    }
    // A stack placed by constraints in a 400 x 300 container.
    std::shared_ptr<UIStackView> stackIn(CGFloat width, const std::vector<std::shared_ptr<UIView>>& views) {
        auto stack = std::make_shared<UIStackView>(views);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(stack);
        NSLayoutConstraint::activate(
            {stack->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10),
             stack->topAnchor().constraintEqualTo(container->topAnchor(), 10),
             stack->widthAnchor().constraintEqualToConstant(width)});
        return stack;
    }

    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
};

TEST_F(StackArrangementTest, ArrangedViewsConstraintsToEachOtherAreSolvedWithTheArrangement) {
    auto first = sized(120, 30), second = sized(40, 30), third = sized(20, 30);
    auto stack = stackIn(330, {first, second, third});
    NSLayoutConstraint::activate({second->widthAnchor().constraintEqualTo(first->widthAnchor()),
                                  third->widthAnchor().constraintEqualTo(first->widthAnchor())});
    container->layoutIfNeeded();
    EXPECT_EQ(first->frame(), CGRect(0, 0, 110, 30));
    EXPECT_EQ(second->frame(), CGRect(110, 0, 110, 30));
    EXPECT_EQ(third->frame(), CGRect(220, 0, 110, 30));
    EXPECT_EQ(stack->frame(), CGRect(10, 10, 330, 30)) << "as tall as its views";
}

TEST_F(StackArrangementTest, ArrangedViewsFollowConstraintsToTheStackAndToViewsOutsideIt) {
    struct Case {
        Alignment alignment;
        CGRect wide;    // width equal to the stack's
        CGRect copied;  // width equal to a view outside the stack
        CGRect plain;
    };
    const Case cases[] = {
        {Alignment::leading, CGRect(0, 0, 200, 20), CGRect(0, 20, 120, 20), CGRect(0, 40, 50, 20)},
        {Alignment::center, CGRect(0, 0, 200, 20), CGRect(40, 20, 120, 20), CGRect(75, 40, 50, 20)},
        {Alignment::trailing, CGRect(0, 0, 200, 20), CGRect(80, 20, 120, 20), CGRect(150, 40, 50, 20)},
    };
    for (const Case& c : cases) {
        container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
        auto wide = sized(50, 20), copied = sized(50, 20), plain = sized(50, 20);
        auto stack = stackIn(200, {wide, copied, plain});
        stack->setAxis(UIView::Axis::vertical);
        stack->setAlignment(c.alignment);
        auto outside = std::make_shared<UIView>(CGRect(0, 200, 120, 10));
        container->addSubview(outside);
        NSLayoutConstraint::activate({wide->widthAnchor().constraintEqualTo(stack->widthAnchor()),
                                      copied->widthAnchor().constraintEqualTo(outside->widthAnchor())});
        container->layoutIfNeeded();
        const int alignment = static_cast<int>(c.alignment);
        EXPECT_EQ(wide->frame(), c.wide) << alignment;
        EXPECT_EQ(copied->frame(), c.copied) << alignment;
        EXPECT_EQ(plain->frame(), c.plain) << alignment;
        EXPECT_EQ(stack->frame().size.height, 60) << alignment;
    }
}

TEST_F(StackArrangementTest, MarginsAndDistributionsHoldWithTheViewsOwnConstraints) {
    struct Case {
        Distribution distribution;
        std::vector<CGFloat> x;
        std::vector<CGFloat> width;
    };
    // 220 wide with margins of 10: 200 of room, spacing 10; the middle view is 30 wide by its own constraint.
    const Case cases[] = {
        {Distribution::fill, {10, 130, 170}, {110, 30, 40}},  // the least hugging view takes the room
        {Distribution::fillProportionally, {10, 70, 110}, {50, 30, 100}},  // the others keep 20 : 40
        {Distribution::equalSpacing, {10, 85, 170}, {20, 30, 40}},
        {Distribution::equalCentering, {10, 90, 170}, {20, 30, 40}},
    };
    for (const Case& c : cases) {
        container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
        auto a = sized(20, 20), b = sized(50, 20), last = sized(40, 20);
        a->setContentHuggingPriority(240, UIView::Axis::horizontal);
        b->widthAnchor().constraintEqualToConstant(30)->setActive(true);
        auto stack = stackIn(220, {a, b, last});
        stack->setLayoutMargins({10, 10, 10, 10});
        stack->setLayoutMarginsRelativeArrangement(true);
        stack->setSpacing(10);
        stack->setDistribution(c.distribution);
        container->layoutIfNeeded();
        const std::vector<std::shared_ptr<SizedView>> views{a, b, last};
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->frame().origin.x, c.x[i]) << static_cast<int>(c.distribution) << i;
            EXPECT_EQ(views[i]->frame().size.width, c.width[i]) << static_cast<int>(c.distribution) << i;
            EXPECT_EQ(views[i]->frame().origin.y, 10) << static_cast<int>(c.distribution) << i;
        }
        EXPECT_EQ(stack->frame().size.height, 40);
    }
}

TEST_F(StackArrangementTest, AnArrangementThatCannotHoldIsReportedAndLayoutGoesOn) {
    static const auto sink = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    sink->clear();
    auto a = sized(20, 20), b = sized(20, 20);
    b->setAccessibilityIdentifier("wide");
    b->widthAnchor().constraintEqualToConstant(250)->setActive(true);
    auto stack = stackIn(200, {a, b});
    stack->setDistribution(Distribution::fillEqually);
    container->layoutIfNeeded();
    EXPECT_TRUE(sink->contains("Unable to satisfy"));
    EXPECT_TRUE(sink->contains("UIStackView")) << "names the stack whose arrangement is in conflict";
    EXPECT_EQ(stack->frame(), CGRect(10, 10, 200, 20));
}

}  // namespace
}  // namespace vyn
