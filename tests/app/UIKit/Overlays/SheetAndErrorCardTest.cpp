/*
 * Drives bottom sheets that hold an error card, and the card alone, then checks geometry, colours,
 * timing and delegate calls. A card is built from an error record through its view model and
 * handed to a sheet, which the fixture's screen presents; tests of looks alone skip the
 * presentation. Animations run on the test clock, so a presented sheet has to be advanced before
 * its frames or pixels are read. The listeners record the errors they are given, which lets a test
 * compare both the number of calls and the identity of the record.
 */
#include <memory>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZIconButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/ErrorView/CarErrorVM.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"

namespace vyn::test {
namespace {

// Reads the sheet's presenter inside the callback, because a look after the test has advanced the
// clock could not tell whether the dismissal came before or after the call.
struct CloseListener : ZSheetViewControllerDelegate {
    void didTapCloseButton(ZSheetViewController& sheet, const std::shared_ptr<ZError>& error) override {
        sheetStillPresented = sheet.presentingViewController() != nullptr;
        errors.push_back(error);
    }
    std::vector<std::shared_ptr<ZError>> errors;
    // Starts as true, so a false proves both that the callback ran and that the sheet had already
    // left its presenter by then.
    bool sheetStillPresented = true;
};

// Keeps the two buttons in separate lists, so a tap routed to the wrong callback shows up as an
// entry in the other list.
struct CardListener : RUKErrorViewDelegate {
    void didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) override {
        secondary.push_back(error);
    }
    void didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) override {
        primary.push_back(error);
    }
    std::vector<std::shared_ptr<ZError>> secondary, primary;
};

class SheetAndErrorCardTest : public OverlayTest {
protected:
    std::shared_ptr<RUKErrorView> makeCard(std::shared_ptr<ZError> error, CGFloat padding = 16) {
        return std::make_shared<RUKErrorView>(std::make_shared<CarErrorVM>(std::move(error)), padding);
    }

    // Returns with the presentation still under way. A test that needs the final layout advances
    // the clock first, while one about timing can look at the stages in between.
    std::shared_ptr<ZSheetViewController> present(ZSheetType type, std::shared_ptr<RUKErrorView> card) {
        auto sheet = ZSheetViewController::create(type, std::move(card));
        presentViewController(*screen, sheet, sheet->modalPresentationStyle());
        return sheet;
    }
};

// The two login codes trade the secondary button for a titled primary one, and the listed others
// do the reverse, so exactly one button shows in each case. Only the new-user code gets the
// success colour.
TEST_F(SheetAndErrorCardTest, CardLooksFollowTheErrorCode) {
    struct Case {
        RUKErrorCode code;
        UIColor titleColor;
        bool primary;
        std::string primaryTitle;
    };
    const std::vector<Case> cases = {
        {RUKErrorCode::iosLoginNewUser, ZLabelColor::success(), true, "REGISTER"},
        {RUKErrorCode::iosLoginExistingUser, ZLabelColor::error(), true, "LOGIN"},
        {RUKErrorCode::none, ZLabelColor::error(), false, ""},
        {RUKErrorCode::authExpired, ZLabelColor::error(), false, ""},
        {RUKErrorCode::noInternet, ZLabelColor::error(), false, ""},
        {RUKErrorCode::tripEmpty, ZLabelColor::error(), false, ""},
        {RUKErrorCode::tripAlertEmpty, ZLabelColor::error(), false, ""},
    };
    for (const Case& c : cases) {
        // Names the error code in a failure message, since the expectations are shared by all the
        // cases.
        SCOPED_TRACE(rawValue(c.code));
        const auto card = makeCard(std::make_shared<ZError>("Title", "Body", c.code));
        EXPECT_EQ(card->titleLabel()->textColor(), c.titleColor);
        EXPECT_EQ(card->primaryActionButton()->isHidden(), !c.primary);
        EXPECT_EQ(card->secondaryActionButton()->isHidden(), c.primary);
        // A button without a title counts as an empty one here, which is what the cases with a
        // hidden primary button expect.
        EXPECT_EQ(card->primaryActionButton()->title(UIControl::State::normal).value_or(""), c.primaryTitle);
    }
}

TEST_F(SheetAndErrorCardTest, DefaultRecordInAnErrorSheetDrawsItsRuleAndCard) {
    const auto card = makeCard(ZError::default_());
    EXPECT_EQ(card->titleLabel()->text(), "Oops!");
    EXPECT_EQ(card->bodyLabel()->text(), "Please try again after sometime.");
    const auto sheet = present(ZSheetType::error, card);
    advance(1);
    // With a bottom inset of 34 the content ends at 812 - 34 - 16 = 762, while the panel itself
    // runs on to 812. The close button sits outside the panel: its left edge is at 375 - 16 - 32 =
    // 327 and its top 48 above the panel.
    const CGRect panel = frameInWindow(*sheet->containerView());
    const CGRect content = frameInWindow(*card);
    // Panel on the bottom edge: rule 4, content, 16 above the safe-area inset.
    EXPECT_DOUBLE_EQ(panel.origin.y + panel.size.height, 812);
    EXPECT_DOUBLE_EQ(content.origin.y, panel.origin.y + 4);
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height, 812 - 34 - 16);
    EXPECT_DOUBLE_EQ(frameInWindow(*card->titleLabel()).origin.y, content.origin.y + 16);
    const CGRect close = frameInWindow(*sheet->closeButton());
    EXPECT_EQ(close, (CGRect{375 - 16 - 32, panel.origin.y - 16 - 32, 32, 32}));

    const auto image = snapshot();
    ASSERT_TRUE(image);
    // The sample points avoid text and edges. Two points down is the middle of the 4-point rule; 8
    // down and 4 in is past the rule but still inside the card's 16-point padding. The dimmed
    // screen is expected at a grey of 0.12 * 0.87 + 0.13 = 0.2344, with a wider tolerance than the
    // default.
    EXPECT_TRUE(near(*image, {100, panel.origin.y + 2}, ZSeparatorColor::error()));
    EXPECT_TRUE(near(*image, {4, panel.origin.y + 8}, UIColor::white()));
    EXPECT_TRUE(near(*image, {4, 100}, UIColor(0.12 * 0.87 + 0.13, 1), 0.1));  // the dimmed white screen
    EXPECT_TRUE(near(*image, {close.origin.x + 2, close.origin.y + 16}, ZButtonBackgroundColor::inactive()));
}

TEST_F(SheetAndErrorCardTest, RuleColourAndThicknessFollowTheSheetType) {
    struct Case {
        ZSheetType type;
        UIColor color;
        CGFloat thickness;
    };
    for (const Case& c : {Case{ZSheetType::error, ZSeparatorColor::error(), 4},
                          Case{ZSheetType::success, ZSeparatorColor::accent(), 4},
                          Case{ZSheetType::warning, ZSeparatorColor::warning(), 4},
                          Case{ZSheetType::normal, ZSeparatorColor::clear(), 0}}) {
        const auto sheet = ZSheetViewController::create(c.type, makeCard(ZError::default_()));
        // The sheet is not presented here, so its view gets a size and a layout pass by hand
        // before the separator's frame means anything.
        sheet->view()->setFrame(UIScreen::main().bounds());
        sheet->view()->layoutIfNeeded();
        EXPECT_EQ(sheet->topSeparator()->backgroundColor(), c.color);
        EXPECT_DOUBLE_EQ(sheet->topSeparator()->frame().size.height, c.thickness);
    }
    EXPECT_FALSE(zSheetTypeFromRaw(4));
}

// The two animations add up to 0.9 s. The checks fall at 0.05, 0.85 and 0.95 s, so the last two
// enclose the moment at which the button appears.
TEST_F(SheetAndErrorCardTest, CloseButtonAppearsOnlyOnceThePanelHasRisen) {
    const auto sheet = present(ZSheetType::normal, makeCard(ZError::default_()));
    advance(0.05);
    EXPECT_TRUE(sheet->closeButton()->isHidden());
    advance(0.8);  // the backdrop's 0.3 s and the panel's 0.6 s spring
    EXPECT_TRUE(sheet->closeButton()->isHidden());
    advance(0.1);
    EXPECT_FALSE(sheet->closeButton()->isHidden());
}

TEST_F(SheetAndErrorCardTest, OnlyTheCloseButtonClosesAndTheDelegateHearsOnceAfterwards) {
    auto error = std::make_shared<ZError>("t", "m", RUKErrorCode::noInternet);
    const auto sheet = present(ZSheetType::error, makeCard(error));
    auto listener = std::make_shared<CloseListener>();
    sheet->setDelegate(listener);
    advance(1);
    // The point lies on the backdrop near the top left corner, away from the panel at the bottom.
    // The full second afterwards would let a dismissal finish if the tap had started one.
    UserEvents::tap(*sheet->backgroundView(), {20, 20});
    advance(1);
    EXPECT_EQ(screen->presentedViewController(), sheet);

    UserEvents::tap(*sheet->closeButton());
    // Checked before the clock moves: the button goes at once, but the delegate must not hear
    // anything until the dismissal is over.
    EXPECT_TRUE(sheet->closeButton()->isHidden());
    EXPECT_TRUE(listener->errors.empty());
    advance(1);
    ASSERT_EQ(listener->errors.size(), 1u);
    EXPECT_EQ(listener->errors.front(), error);
    EXPECT_FALSE(listener->sheetStillPresented);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(SheetAndErrorCardTest, CardTapsReachALiveDelegateOnly) {
    const auto error = std::make_shared<ZError>("New", "Register?", RUKErrorCode::iosLoginNewUser);
    const auto card = makeCard(error);
    auto listener = std::make_shared<CardListener>();
    card->setDelegate(listener);
    const auto sheet = present(ZSheetType::success, card);
    advance(1);
    UserEvents::tap(*card->primaryActionButton());
    ASSERT_EQ(listener->primary.size(), 1u);
    EXPECT_EQ(listener->primary.front(), error);
    EXPECT_TRUE(listener->secondary.empty());
    EXPECT_EQ(screen->presentedViewController(), sheet);  // the card never closes its sheet

    // The test's pointer has to be the last owner for the listener to expire. A card that held its
    // delegate strongly would fail the assertion below, and the second tap would then prove
    // nothing.
    std::weak_ptr<CardListener> gone = listener;
    listener.reset();
    ASSERT_TRUE(gone.expired());
    UserEvents::tap(*card->primaryActionButton());  // ignored, nothing to crash on
}

// The card goes straight into the screen, pinned at the top and sides only, so its height comes
// from its content. Zero padding brings the title to the card's top and left edges and the button
// to the full 375 points, yet 24 points remain under the button.
TEST_F(SheetAndErrorCardTest, PaddingZeroPutsTheTitleFlushButKeepsTheBottomInset) {
    const auto card = makeCard(ZError::default_(), 0);
    screen->view()->addSubview(card);
    setSameLeadingTrailingConstraints(*card, *screen->view(), 0);
    setTopConstraint(*card, *screen->view(), 100);
    const CGRect cardFrame = frameInWindow(*card);
    const CGRect title = frameInWindow(*card->titleLabel());
    const CGRect retry = frameInWindow(*card->secondaryActionButton());
    EXPECT_DOUBLE_EQ(title.origin.y, cardFrame.origin.y);
    EXPECT_DOUBLE_EQ(title.origin.x, 0);
    EXPECT_DOUBLE_EQ(retry.size.width, 375);
    EXPECT_DOUBLE_EQ(cardFrame.origin.y + cardFrame.size.height, retry.origin.y + retry.size.height + 24);
}

}  // namespace
}  // namespace vyn::test
