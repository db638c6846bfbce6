/*
 * Drives text fields and a text view with simulated input and checks what the delegate, the
 * control's actions and the notification observers hear. Input goes through UserEvents, which
 * takes the focus, proposes the edit to the delegate and reports the change if it was accepted,
 * while setText changes the field without reporting. The fixture puts two fields in a key window
 * and gives the first a delegate that records proposals. Keyboard state is shared by the process,
 * so it is reset on both sides of a test.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIKeyboard.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UITextView.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// Records the delegate calls of a text field, refusing digits.
class LettersOnly : public UITextFieldDelegate {
public:
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override {
        // Recorded before the verdict, so a refused edit leaves its range and replacement here
        // too.
        ranges.push_back({range.location, range.length});
        replacements.push_back(string);
        (void)field;
        // An empty replacement is a deletion and passes. The cast matters because isdigit is
        // undefined for negative values, which the bytes of an emoji are where char is signed.
        return string.empty() || !std::isdigit(static_cast<unsigned char>(string[0]));
    }
    bool textFieldShouldReturn(UITextField&) override {
        ++returns;
        return true;
    }
    void textFieldDidBeginEditing(UITextField&) override { calls.push_back("didBegin"); }
    void textFieldDidEndEditing(UITextField&) override { calls.push_back("didEnd"); }

    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::vector<std::string> replacements;
    std::vector<std::string> calls;
    int returns = 0;
};

class UITextInputTest : public test::UIKitTest {
protected:
    // The base set-up comes first, and the window is key before a test asks a field to take the
    // focus.
    void SetUp() override {
        UIKitTest::SetUp();
        UIKeyboard::resetForTesting();
        window->makeKeyAndVisible();
        window->addSubview(field);
        window->addSubview(other);
        field->setDelegate(delegate);
    }
    // Editing ends while the window and the base set-up still stand; only then are the keyboard
    // and the base torn down.
    void TearDown() override {
        window->endEditing(true);
        UIKeyboard::resetForTesting();
        UIKitTest::TearDown();
    }

    // Built with the fixture object, so these exist before SetUp runs.
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UITextField> field = std::make_shared<UITextField>(CGRect(0, 100, 200, 40));
    std::shared_ptr<UITextField> other = std::make_shared<UITextField>(CGRect(0, 200, 200, 40));
    std::shared_ptr<LettersOnly> delegate = std::make_shared<LettersOnly>();
};

// "a" is proposed at 0 and the emoji at 1. The emoji fills two UTF-16 units, so "1" comes at 3; it
// is refused, the text does not grow, and "b" is proposed at 3 as well.
TEST_F(UITextInputTest, TypingGoesThroughTheDelegateInUtf16Ranges) {
    ASSERT_TRUE(UserEvents::typeText(*field, "a😀1b"));
    EXPECT_EQ(field->text(), "a😀b");
    EXPECT_THAT(delegate->ranges, ElementsAre(std::pair<std::size_t, std::size_t>{0, 0}, std::pair{1, 0},
                                              std::pair{3, 0}, std::pair{3, 0}));
    // Deleting takes the last character whole: one unit for "b", two for the emoji.
    EXPECT_TRUE(UserEvents::deleteBackward(*field));
    EXPECT_TRUE(UserEvents::deleteBackward(*field));
    EXPECT_EQ(field->text(), "a");
    // Entries 0 to 3 came from typing, so the deletions are 4 and 5. The text was four units long,
    // which puts "b" at 3.
    EXPECT_EQ(delegate->ranges[4], (std::pair<std::size_t, std::size_t>{3, 1}));
    EXPECT_EQ(delegate->ranges[5], (std::pair<std::size_t, std::size_t>{1, 2}));
    EXPECT_EQ(delegate->replacements[5], "");
}

TEST_F(UITextInputTest, EditingSendsItsEventsAndTheTextDidChangeNotification) {
    std::vector<std::string> events;
    field->addAction([&](UIControl&) { events.push_back("began"); }, UIControl::Event::editingDidBegin);
    field->addAction([&](UIControl&) { events.push_back("changed"); }, UIControl::Event::editingChanged);
    field->addAction([&](UIControl&) { events.push_back("ended"); }, UIControl::Event::editingDidEnd);
    field->addAction([&](UIControl&) { events.push_back("return"); }, UIControl::Event::editingDidEndOnExit);
    int notifications = 0;
    // The observer captures locals by reference and the centre outlives the test, so the token
    // must be removed before the function returns.
    auto token = NotificationCenter::defaultCenter().addObserver(
        UITextField::textDidChangeNotification, nullptr, nullptr, [&](const Notification& n) {
            EXPECT_EQ(n.object.get(), field.get());
            ++notifications;
        });
    UserEvents::typeText(*field, "x");
    UserEvents::pressReturn(*field);
    field->resignFirstResponder();
    field->setText("set in code");  // Code changes are silent.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_THAT(events, ElementsAre("began", "changed", "return", "ended"));
    EXPECT_THAT(delegate->calls, ElementsAre("didBegin", "didEnd"));
    EXPECT_EQ(delegate->returns, 1);
    // The observer was still registered during setText, so a count of one shows that only the
    // typed "x" was announced.
    EXPECT_EQ(notifications, 1);
}

// Typing needs the focus, so it fails on a field outside a window. The attempt on the disabled
// field must not reach the delegate either: the final list holds a single didBegin.
TEST_F(UITextInputTest, OnlyAnEnabledFieldInAWindowTakesTheFocus) {
    auto loose = std::make_shared<UITextField>();
    EXPECT_FALSE(UserEvents::typeText(*loose, "x"));
    field->setEnabled(false);
    EXPECT_FALSE(field->becomeFirstResponder());
    field->setEnabled(true);
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isEditing());
    field->removeFromSuperview();  // Leaving the window ends editing.
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_THAT(delegate->calls, ElementsAre("didBegin", "didEnd"));
}

// The first field raises the keyboard and resigning the second lowers it; the simulated show and
// hide add the second pair without a field in focus.
TEST_F(UITextInputTest, KeyboardRisesWithTheFirstFieldAndGoesWithTheLast) {
    std::vector<std::string> seen;
    std::optional<CGRect> endFrame;
    auto show = NotificationCenter::defaultCenter().addObserver(
        UIKeyboardWillShowNotification, nullptr, nullptr, [&](const Notification& n) {
            seen.push_back("show");
            const NotificationValue* value = n.userInfo->find(UIKeyboardFrameEndUserInfoKey);
            endFrame = *value->objectValue()->get<CGRect>();
        });
    auto hide =
        NotificationCenter::defaultCenter().addObserver(UIKeyboardWillHideNotification, nullptr, nullptr,
                                                        [&](const Notification&) { seen.push_back("hide"); });
    field->becomeFirstResponder();
    other->becomeFirstResponder();  // Moving between fields keeps the keyboard up.
    other->resignFirstResponder();
    UserEvents::showKeyboard(300);
    UserEvents::hideKeyboard();
    NotificationCenter::defaultCenter().removeObserver(show);
    NotificationCenter::defaultCenter().removeObserver(hide);
    EXPECT_THAT(seen, ElementsAre("show", "hide", "show", "hide"));
    // Both shows write endFrame, so this is the frame of the second: 300 points high at the bottom
    // of a 375 by 812 screen, with its top at 512.
    EXPECT_EQ(endFrame, CGRect(0, 812 - 300, 375, 300));
}

// Neither setText nor clear proposes a range, so a delegate that vets edits by range does not see
// the text go.
TEST_F(UITextInputTest, ClearAsksTheDelegateNotTheCharacterCheck) {
    field->setText("abc");
    EXPECT_TRUE(field->clear());
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(delegate->ranges.empty());
}

// A text view's delegate, counting changes.
class ChangeCounter : public UITextViewDelegate {
public:
    void textViewDidChange(UITextView&) override { ++changes; }
    int changes = 0;
};

// Return counts as an edit that inserts "\n", which makes three changes: "a", the break and "b".
TEST_F(UITextInputTest, TextViewTakesLineBreaksAndReportsEachChange) {
    auto view = std::make_shared<UITextView>(CGRect(0, 300, 200, 100));
    window->addSubview(view);
    auto counter = std::make_shared<ChangeCounter>();
    view->setDelegate(counter);
    UserEvents::typeText(*view, "a");
    UserEvents::pressReturn(*view);
    UserEvents::typeText(*view, "b");
    EXPECT_EQ(view->text(), "a\nb");
    EXPECT_EQ(counter->changes, 3);
    view->setEditable(false);
    // Gives up the focus so that the next typeText has to ask for it again, which a view that is
    // not editable refuses.
    view->resignFirstResponder();
    EXPECT_FALSE(UserEvents::typeText(*view, "c"));
}

}  // namespace
}  // namespace vyn
