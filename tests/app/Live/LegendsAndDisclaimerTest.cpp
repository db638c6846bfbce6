// The small views of the lifetime screens: legend entries, the disclaimer between hairlines and the
// two-panel background, laid out in a window.

#include <gtest/gtest.h>

#include "Live/LifetimeScore/LifeTimeBackgroundView.hpp"
#include "Live/LifetimeScore/NoTripDisclaimerView.hpp"
#include "Live/LifetimeScore/VYNInsightsLegendView.hpp"
#include "Live/LifetimeScore/ZInsightsLegendView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "app/UIKit/Screens/ScreenTest.hpp"

namespace vyn::test {
namespace {

class LegendsAndDisclaimerTest : public ScreenTest {
protected:
    // `view` pinned to the top, leading and trailing edges of a 375-point-wide host, laid out; its height
    // is its own unless `height` is given.
    void place(const std::shared_ptr<UIView>& view, std::optional<CGFloat> height = std::nullopt) {
        host->setFrame(CGRect(0, 0, 375, 400));
        window->addSubview(host);
        host->addSubview(view);
        setTopConstraint(*view, *host, 0);
        setSameLeadingTrailingConstraints(*view, *host, 0);
        // Nothing pins the bottom edge, so without a height the view's own constraints have to
        // settle it.
        if (height) {
            setHeightConstraint(*view, *height);
        }
        host->layoutIfNeeded();
    }

    std::shared_ptr<UIView> host = std::make_shared<UIView>();
};

TEST_F(LegendsAndDisclaimerTest, AConfiguredLegendKeepsOneDotAndOneTextShowingTheLatestColourAndTitle) {
    const auto legend = std::make_shared<VYNInsightsLegendView>();
    EXPECT_TRUE(legend->subviews().empty());
    legend->config(ZColor::purple(), "Lifetime");
    // The second call must change the dot and label made by the first. If it added new ones, the
    // count below would be four.
    legend->config(ZColor::evergreen06(), "Weekly");
    place(legend, 24);

    ASSERT_EQ(legend->subviews().size(), 2U);
    const auto& dot = *legend->circleView();
    EXPECT_EQ(dot.backgroundColor(), ZColor::evergreen06());
    // A dot 8 high centred in a row of 24 starts at (24 - 8) / 2 = 8. The corner radius of 4, half
    // its side, makes it a circle.
    EXPECT_EQ(dot.frame(), CGRect(2, 8, 8, 8));
    EXPECT_EQ(dot.layer()->cornerRadius(), 4);
    const auto& label = *legend->legendItemNameLabel();
    EXPECT_EQ(label.text(), "Weekly");
    // The text starts 4 points from the dot's leading edge, over the dot's right half.
    EXPECT_EQ(label.frame().minX(), 6);
    // Half of the 24-point height is 12; the tolerance allows for a label height that does not
    // split evenly.
    EXPECT_NEAR(label.frame().midY(), 12, 0.5);
}

TEST_F(LegendsAndDisclaimerTest, OnlyATypedLegendEntryHasADotAndAText) {
    // Created from a frame alone, the entry has no type and builds neither subview.
    const ZInsightsLegendView empty(CGRect(0, 0, 100, 20));
    EXPECT_TRUE(empty.subviews().empty());
    EXPECT_FALSE(empty.type().has_value());
    EXPECT_EQ(empty.legendCircleView(), nullptr);

    const ZInsightsLegendView lifetime(InsightsType::lifetime);
    EXPECT_EQ(lifetime.subviews().size(), 2U);
    EXPECT_EQ(lifetime.legendCircleView()->backgroundColor(), ZColor::purple());
    EXPECT_EQ(lifetime.legendTextLabel()->text(), "Lifetime Score");
    EXPECT_EQ(lifetime.backgroundColor(), UIColor::red());
}

TEST_F(LegendsAndDisclaimerTest, TheDisclaimerSitsEightPointsFromEachGreyHairline) {
    const auto disclaimer = std::make_shared<NoTripDisclaimerView>();
    disclaimer->setText(std::nullopt);
    // `value_or` accepts an unset text as well as an empty one, so the test does not fix which of
    // the two the label keeps.
    EXPECT_EQ(disclaimer->disclaimerLabel()->text().value_or(""), "");
    // Set before the layout, because the label's height, and with it the height of the whole view,
    // depends on the text.
    disclaimer->setText("Trips under a kilometre are not scored.");
    place(disclaimer);

    const auto& label = *disclaimer->disclaimerLabel();
    EXPECT_EQ(label.text(), "Trips under a kilometre are not scored.");
    EXPECT_EQ(label.textColor(), ZLabelColor::secondary());
    const auto top = disclaimer->topSeparator()->frame();
    const auto bottom = disclaimer->bottomSeparator()->frame();
    EXPECT_EQ(top.minY(), 0);
    // From here the edges are followed downwards: hairline, 8 points, label, 8 points, hairline.
    // The view must end where the lower hairline ends, with nothing left over.
    EXPECT_EQ(label.frame().minY(), top.maxY() + 8);
    EXPECT_EQ(bottom.minY(), label.frame().maxY() + 8);
    EXPECT_EQ(disclaimer->frame().size.height, bottom.maxY());
    // A label squeezed to no height would still pass the edge checks above, so its height is
    // checked on its own.
    EXPECT_GT(label.frame().size.height, 0);
    EXPECT_EQ(disclaimer->topSeparator()->backgroundColor(), ZLabelColor::secondary());
    EXPECT_EQ(disclaimer->bottomSeparator()->backgroundColor(), ZLabelColor::secondary());
}

TEST_F(LegendsAndDisclaimerTest, TheBackgroundPutsItsGreenPanelOverItsBlackOneAndPlacesNeither) {
    const LifeTimeBackgroundView background(CGRect(0, 0, 375, 300));
    ASSERT_EQ(background.subviews().size(), 2U);
    // Subviews are listed from back to front, so index 0 is the panel underneath.
    EXPECT_EQ(background.subviews()[0], background.mainBackgroundView);
    EXPECT_EQ(background.subviews()[1], background.tripInfoBackgroundView);
    EXPECT_EQ(background.mainBackgroundView->backgroundColor(), UIColor::black());
    EXPECT_EQ(background.tripInfoBackgroundView->backgroundColor(), UIColor::green());
    // The background has a size of 375 by 300, yet the panel stays at zero and no constraints
    // exist. Whoever uses the view has to place both panels.
    EXPECT_EQ(background.mainBackgroundView->frame(), CGRect::zero());
    EXPECT_TRUE(background.constraints().empty());
}

}  // namespace
}  // namespace vyn::test
