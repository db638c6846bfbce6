/*
 * Lays out composite views on a simulated screen and compares their frames, visibility and tap
 * reports with worked numbers. place() adds a view, pins it and runs a layout pass; a test that
 * changes the content afterwards runs window->layoutIfNeeded() again before it reads frames.
 * Screen and window come from OverlayTest. The blur backdrop needs neither, as its test only reads
 * properties. Taps on the action views are counted by ActionListener.
 */
#include <memory>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/CustomView/ZActionCardView/ZActionCardView.hpp"
#include "UIKit/CustomView/ZActioonView/ZActionView.hpp"
#include "UIKit/CustomView/ZBannerView/ZBannerView.hpp"
#include "UIKit/CustomView/ZBlurView/ZBlurView.hpp"
#include "UIKit/CustomView/ZIconTextLabelView/ZIconTextLabelView.hpp"
#include "UIKit/CustomView/ZInfoView/ZInfoView.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/CustomView/ZPaymentView/ZPaymentView.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"

namespace vyn::test {
namespace {

class CompositeViewsTest : public OverlayTest {
protected:
    // Adds the view at the top left of the screen, sized by its content unless given a width.
    template <class View>
    std::shared_ptr<View> place(std::shared_ptr<View> view, std::optional<CGFloat> width = std::nullopt) {
        // The view must be in the hierarchy first, since a constraint to the screen's view needs a
        // common ancestor.
        screen->view()->addSubview(view);
        setLeadingConstraint(*view, *screen->view(), 0);
        setTopConstraint(*view, *screen->view(), 100);
        if (width) {
            setWidthConstraint(*view, *width);
        }
        window->layoutIfNeeded();
        return view;
    }
};

TEST_F(CompositeViewsTest, LabelChipIsItsTextPlusThePadding) {
    const auto chip = place(std::make_shared<ZLabelView>());
    chip->config("Good");
    window->layoutIfNeeded();
    const CGSize text = chip->textLabel()->frame().size;
    // The default padding adds 32 points across and 16 down, so a text of 40 by 20 gives a chip of
    // 72 by 36.
    EXPECT_DOUBLE_EQ(chip->frame().size.width, text.width + 32);
    EXPECT_DOUBLE_EQ(chip->frame().size.height, text.height + 16);
    // A layer takes no part in Auto Layout, so the chip has to resize its gradient itself whenever
    // its bounds change.
    EXPECT_EQ(chip->backgroundGradientLayer()->frame(), chip->bounds());
    EXPECT_DOUBLE_EQ(chip->backgroundGradientLayer()->cornerRadius(), 4);

    chip->update(ZPadding{ZConstants::Padding::k0, ZConstants::Padding::k0, ZConstants::Padding::k0,
                          ZConstants::Padding::k0});
    window->layoutIfNeeded();
    EXPECT_EQ(chip->frame().size, chip->textLabel()->frame().size);

    // With false as the second argument the gradient layer still exists but is not attached to the
    // chip, so nothing of it is drawn.
    const auto plain = std::make_shared<ZLabelView>(ZFontType::title2, false);
    EXPECT_EQ(plain->backgroundGradientLayer()->superlayer(), nullptr);
}

TEST_F(CompositeViewsTest, InfoBoxKeepsTheTitleGapOnlyForAGivenTitle) {
    const auto box = place(std::make_shared<ZInfoView>(), 375);
    // An absent title and an empty one differ: without a title the text starts at 12, while an
    // empty title keeps its 2-point gap and the text starts at 14. The same box is used for both,
    // so the second call also has to bring the gap back.
    for (const auto& [title, gap] : {std::pair<std::optional<std::string>, CGFloat>{std::nullopt, 0},
                                     std::pair<std::optional<std::string>, CGFloat>{"", 2}}) {
        box->setText("Scores are updated weekly.", title);
        window->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(box->textLabel()->frame().origin.y, 12 + gap);
        EXPECT_DOUBLE_EQ(box->textLabel()->frame().origin.x, 16);
    }
    EXPECT_EQ(box->backgroundView()->backgroundColor(), ZBackgroundColor::info());
    EXPECT_DOUBLE_EQ(box->backgroundView()->layer()->cornerRadius(), 4);
}

TEST_F(CompositeViewsTest, BannerPictureSitsInTheCornerAndBoundsTheHeight) {
    struct Case {
        ZBannerViewType type;
        CGSize picture;
    };
    // The picture's trailing edge meets the banner's at 343, so the small picture starts at 343 -
    // 112 = 231 and the large one at 343 - 108 = 235.
    for (const Case& c :
         {Case{ZBannerViewType::small, {112, 84}}, Case{ZBannerViewType::large, {108, 103}}}) {
        const auto banner = place(std::make_shared<ZBannerView>(c.type), 343);
        banner->config("Drive safe", "Win rewards", std::nullopt);
        window->layoutIfNeeded();
        const CGRect picture = banner->imgView()->frame();
        EXPECT_NEAR(picture.size.width, c.picture.width, 0.01);
        EXPECT_DOUBLE_EQ(picture.size.height, c.picture.height);
        EXPECT_NEAR(picture.origin.x + picture.size.width, 343, 0.01);
        // With texts this short the picture sets the height, 84 or 103.
        EXPECT_DOUBLE_EQ(banner->frame().size.height, c.picture.height);
        // Taken off so that the next type is measured with no other banner on the screen.
        banner->removeFromSuperview();
    }
}

TEST(BlurBackdrop, ShowAndHideSwitchTheDimmingOrTheBlur) {
    ZBlurView dimmed;
    const auto dimming = dimmed.instance();
    EXPECT_DOUBLE_EQ(dimming->alpha(), 0);
    dimmed.show();
    // Showing twice must leave the same state as showing once, and a single hide() then undoes it.
    dimmed.show();
    EXPECT_DOUBLE_EQ(dimming->alpha(), 1);
    // The strength of the dimming lies in the colour; alpha only switches the view between 0 and
    // 1.
    EXPECT_EQ(dimming->backgroundColor(), UIColor(0, 0.5));
    dimmed.hide();
    EXPECT_DOUBLE_EQ(dimming->alpha(), 0);

    ZBlurView none(ZBackgroundViewStyle::none());
    // The style without a backdrop still hands out a view, but show() leaves it fully transparent.
    none.show();
    EXPECT_DOUBLE_EQ(none.instance()->alpha(), 0);

    ZBlurView dark(ZBackgroundViewStyle::blurredDark());
    const auto effectView = std::dynamic_pointer_cast<UIVisualEffectView>(dark.instance());
    ASSERT_NE(effectView, nullptr);
    // A blur is switched by setting and clearing the effect, not through alpha as the dimming is,
    // so the effect must be absent before show() and after hide().
    EXPECT_FALSE(effectView->effect());
    dark.show();
    EXPECT_EQ(effectView->effect(), UIBlurEffect{UIBlurEffect::Style::dark});
    dark.hide();
    EXPECT_FALSE(effectView->effect());
    EXPECT_FALSE(ZBackgroundViewStyle::blurredLight()->isDark());
    EXPECT_TRUE(ZBackgroundViewStyle::dimmed()->isDark());
}

TEST_F(CompositeViewsTest, PaymentRowShowsCardAndNameOnly) {
    const auto row = place(std::make_shared<ZPaymentView>(), 300);
    // The card picture has its size before config() is called, so a missing image does not shift
    // the row.
    EXPECT_EQ(row->imageView()->frame().size, (CGSize{32, 20}));
    row->config(nullptr, "Visa", ZIcon::refresh);
    window->layoutIfNeeded();
    // The name starts after the 32-point picture and a gap of 8. It does so here although the
    // image is null.
    EXPECT_DOUBLE_EQ(row->nameLabel()->frame().origin.x, 40);
    // An icon was passed to config(), yet its label stays hidden; only its colour is set.
    EXPECT_TRUE(row->iconLabel()->isHidden());
    EXPECT_EQ(row->iconLabel()->textColor(), ZIconColor::secondary());
}

// Serves both action views, with a separate count for each. A card callback counts only when
// didTapOnCard is true, so a tap reported as something else would leave cardTaps short.
struct ActionListener : ZActionViewDelegate, ZActionCardViewDelegate {
    void actionButtonTapped(ZActionView&) override { ++barTaps; }
    void zActionCardView(ZActionCardView&, bool didTapOnCard) override { cardTaps += didTapOnCard ? 1 : 0; }
    int barTaps = 0;
    int cardTaps = 0;
};

TEST_F(CompositeViewsTest, ActionBarTextLineAndDisabledButton) {
    // A bar across the bottom of the screen, as a screen places it.
    const auto bar = std::make_shared<ZActionView>();
    screen->view()->addSubview(bar);
    setSameLeadingTrailingConstraints(*bar, *screen->view(), 0);
    setBottomConstraint(*bar, *screen->view(), 0);
    auto listener = std::make_shared<ActionListener>();
    bar->setDelegate(listener);
    bar->config("continue", "One more step");
    // The bar puts the title in capitals itself; callers pass it in ordinary case.
    EXPECT_EQ(bar->actionButton()->title(UIControl::State::normal), "CONTINUE");
    EXPECT_FALSE(bar->label()->isHidden());
    // Here an absent text and an empty one are treated alike, unlike the title of the info box:
    // both hide the label, even after a text has been shown.
    for (const auto& hidden : {std::optional<std::string>(), std::optional<std::string>("")}) {
        bar->config("continue", hidden);
        EXPECT_TRUE(bar->label()->isHidden());
    }
    bar->enableButton(false);
    UserEvents::tap(*bar->actionButton());
    EXPECT_EQ(listener->barTaps, 0);
    bar->enableButton(true);
    UserEvents::tap(*bar->actionButton());
    // A count of 1 after two taps shows that the tap on the disabled button was dropped and not
    // delivered later.
    EXPECT_EQ(listener->barTaps, 1);
}

TEST_F(CompositeViewsTest, ActionCardIsOneTapTargetWithItsRowBelowTheHairline) {
    const auto card = place(std::make_shared<ZActionCardView>(ZIcon::refresh, "Refresh"), 343);
    auto listener = std::make_shared<ActionListener>();
    card->setDelegate(listener);
    card->config("Weekly summary", "Your score went up by five points this week.");
    window->layoutIfNeeded();
    for (UIView* part : std::vector<UIView*>{card->titleLabel().get(), card->subtitleLabel().get(),
                                             card->separator().get(), card->iconTextLabelView().get()}) {
        // Each point is given in the part's own coordinates and converted to the card's. Half a
        // point down still falls within the thin separator. Four parts must give four reports, so
        // no part may swallow its tap.
        UserEvents::tap(*card, part->convert(CGPoint{2, 0.5}, card.get()));
    }
    EXPECT_EQ(listener->cardTaps, 4);
    const CGRect hairline = card->separator()->frame();
    EXPECT_DOUBLE_EQ(hairline.size.width, 343);
    // The strip from the bottom of the hairline to the bottom of the card is 48 points high and
    // holds the icon row.
    EXPECT_DOUBLE_EQ(card->frame().size.height - (hairline.origin.y + hairline.size.height), 48);
    // The gap between subtitle and hairline is at least 16 but may be larger, hence the
    // inequality.
    EXPECT_GE(hairline.origin.y -
                  (card->subtitleLabel()->frame().origin.y + card->subtitleLabel()->frame().size.height),
              16);
    EXPECT_DOUBLE_EQ(card->layer()->borderWidth(), 1);
    EXPECT_DOUBLE_EQ(card->layer()->cornerRadius(), 4);
}

TEST_F(CompositeViewsTest, IconTextRowOrdersGlyphAndTextByPosition) {
    struct Case {
        ZIconTextLabelViewType type;
        ZIconPosition position;
        bool glyphFirst;
    };
    for (const Case& c : {Case{ZIconTextLabelViewType::horizontal, ZIconPosition::leading, true},
                          Case{ZIconTextLabelViewType::horizontal, ZIconPosition::trailing, false},
                          Case{ZIconTextLabelViewType::vertical, ZIconPosition::leading, true}}) {
        const auto row = place(std::make_shared<ZIconTextLabelView>(c.type, ZFontType::body2, c.position));
        row->setData(ZIcon::refresh, 16, "Refresh");
        window->layoutIfNeeded();
        const CGRect glyph = row->iconLabel()->frame();
        const CGRect text = row->textLabel()->frame();
        EXPECT_EQ(glyph.size, (CGSize{16, 16}));
        if (c.type == ZIconTextLabelViewType::horizontal) {
            EXPECT_EQ(glyph.origin.x < text.origin.x, c.glyphFirst);
            // The 4-point gap is measured from the trailing edge of whichever part comes first. A
            // leading glyph at x 0 ends at 16, so its text starts at 20; a trailing glyph starts 4
            // points after the text ends.
            EXPECT_DOUBLE_EQ(c.glyphFirst ? text.origin.x - (glyph.origin.x + 16)
                                          : glyph.origin.x - (text.origin.x + text.size.width),
                             4);
        } else {
            // In the vertical type the glyph stands above the text, so the two are compared by y.
            EXPECT_LT(glyph.origin.y, text.origin.y);
        }
        row->removeFromSuperview();
    }
}

}  // namespace
}  // namespace vyn::test
