/*
 * Checks that a tap on a two-line label is matched to the character under it. The fixture's
 * recognizer passes the label and the range in asked_ to didTapAttributedTextInLabel and leaves
 * the result in answer_. tap() sets the range, sends a touch and returns that answer, so the
 * recognizer has to run before UserEvents::tap comes back. An empty optional means the recognizer
 * did not fire, which is distinct from false.
 */
#include <gtest/gtest.h>

#include "Extensions.hpp"
#include "dispatch/RunLoop.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

// A two-line label that answers each tap on it with whether the tap fell inside `asked`.
class LabelTapTest : public testing::Test {
protected:
    void SetUp() override {
        label_->setNumberOfLines(0);
        label_->setFont(UIFont::systemFont(20));
        // The offsets are a 0, b 1, the line break 2, c 3 and d 4, so {0, 2} is the first line and
        // {3, 2} the second.
        label_->setText("ab\ncd");
        label_->setUserInteractionEnabled(true);
        auto recognizer = std::make_shared<UITapGestureRecognizer>();
        recognizer->addAction([this](UIGestureRecognizer& sender) {
            answer_ =
                didTapAttributedTextInLabel(static_cast<UITapGestureRecognizer&>(sender), *label_, asked_);
        });
        label_->addGestureRecognizer(recognizer);
        window_->addSubview(label_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override { ASSERT_TRUE(RunLoop::main().runUntilIdle()); }

    // Taps `point` (label coordinates) asking about `range`.
    std::optional<bool> tap(CGPoint point, NSRange range) {
        // Clears the last answer, so that a tap that goes unrecognized cannot return an old one as
        // its own.
        answer_.reset();
        asked_ = range;
        UserEvents::tap(*label_, point);
        return answer_;
    }

    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect(0, 0, 375, 812));
    std::shared_ptr<UILabel> label_ = std::make_shared<UILabel>(CGRect(20, 100, 240, 120));
    NSRange asked_{0, 0};
    std::optional<bool> answer_;
};

TEST_F(LabelTapTest, ATapAnswersForTheCharacterOnTheLineItFellOn) {
    // The text is taken to be centred in the label.
    const CGSize text = label_->intrinsicContentSize();
    const CGPoint origin{(240 - text.width) / 2, (120 - text.height) / 2};
    // A quarter of the text height is the middle of the first of two lines; the 2 points keep the
    // tap just inside the text's edge.
    const CGPoint firstLineStart{origin.x + 2, origin.y + text.height * 0.25};
    const CGPoint secondLineStart{origin.x + 2, origin.y + text.height * 0.75};
    const CGPoint secondLineEnd{origin.x + text.width - 2, origin.y + text.height * 0.75};
    struct Case {
        CGPoint point;
        NSRange range;
        bool expected;
    };
    const Case cases[] = {
        {firstLineStart, {0, 2}, true},  {firstLineStart, {3, 2}, false}, {secondLineStart, {0, 2}, false},
        {secondLineStart, {3, 2}, true}, {secondLineStart, {3, 1}, true}, {secondLineEnd, {3, 1}, false},
        {secondLineEnd, {4, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tap(c.point, c.range), c.expected) << "(" << c.point.x << ", " << c.point.y << ") in {"
                                                     << c.range.location << ", " << c.range.length << "}";
    }
}

TEST_F(LabelTapTest, ALabelWithoutTextAnswersNo) {
    label_->setText("");
    // The point is the label's centre. Expecting false, not an empty optional, also shows that the
    // recognizer ran.
    EXPECT_EQ(tap({120, 60}, {0, 100}), false);
    label_->setText(std::nullopt);
    EXPECT_EQ(tap({120, 60}, {0, 100}), false);
}

}  // namespace
}  // namespace vyn
