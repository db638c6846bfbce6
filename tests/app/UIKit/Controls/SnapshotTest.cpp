/*
 * Draws controls into an image of the window and counts the pixels close to an expected colour
 * inside small rectangles. Each test pins its views at known offsets, configures them, takes one
 * snapshot and stops if there is none. Rectangles are given in points and are chosen to hit a
 * single feature, such as a fill, a border or a glyph, while staying clear of its neighbours.
 * Where the position depends on inner layout, the test lays out the window first and derives the
 * rectangle from the view's on-screen frame. Thresholds sit below the full pixel count to leave
 * room for smoothed edges.
 */
#include <gtest/gtest.h>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Labels/ZUnderlineLabelView.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "UIKit/UITableView/ZTableSectionHeaderView.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"

namespace vyn {
namespace {

// Each family drawn in a window, checked at the pixels that show its look.
class SnapshotTest : public test::ControlsTest {
protected:
    // The base fixture is set up first, then the fonts are loaded. The result is ignored here,
    // since just the radio test depends on the icon font and asks for it again.
    void SetUp() override {
        ControlsTest::SetUp();
        loadFonts();
    }
    // Adds the view at a fixed distance from the root's top with 16 points on either side, so a
    // 375-point root gives a width of 343. Returning the same pointer type lets callers configure
    // the view in the same expression.
    template <class View>
    std::shared_ptr<View> pinned(std::shared_ptr<View> view, CGFloat top) {
        root->view()->addSubview(view);
        setTopConstraint(*view, *root->view(), top);
        setSameLeadingTrailingConstraints(*view, *root->view(), 16);
        return view;
    }
    std::optional<CGImage> draw() { return snapshot(); }
};

TEST_F(SnapshotTest, ButtonsDrawTheirFillsBordersAndTitles) {
    auto primary = pinned(std::make_shared<ZFlatButton>(ZFlatButtonType::primary), 100);
    primary->setText("Remove trip");
    pinned(std::make_shared<ZFlatButton>(ZFlatButtonType::disabled), 170)->setText("Continue");
    pinned(std::make_shared<ZOutlineButton>(), 240)->setData(ZIcon::refresh, "Try again");
    const auto image = draw();
    ASSERT_TRUE(image);
    EXPECT_EQ(onScreen(*primary), CGRect(16, 100, 343, 48));
    // The counts are in pixels: 20 by 40 points are 800 points, so passing 3000 takes more than
    // three pixels a point. At a scale of 2 the area holds 3200, which means it must be almost
    // wholly filled.
    EXPECT_GT(countNear(*image, CGRect(20, 104, 20, 40), ZColor::evergreen06()), 3000);
    EXPECT_GT(countNear(*image, CGRect(120, 110, 135, 28), ZColor::white()), 50);  // the title
    EXPECT_GT(countNear(*image, CGRect(20, 174, 20, 40), ZColor::phantomgrey02()), 3000);
    // One point wide on the button's left edge, and 10 points away from its top and bottom so that
    // the rounded corners stay out of the sample.
    EXPECT_GT(countNear(*image, CGRect(16, 250, 1, 28), ZColor::phantomgrey02()), 50);  // the border
    // Inside the border but left of the title, white shows that the outline button has no fill of
    // its own.
    EXPECT_GT(countNear(*image, CGRect(20, 244, 10, 40), ZColor::white()), 1500);
    EXPECT_GT(countNear(*image, CGRect(20, 244, 60, 40), ZColor::evergreen06()), 20);  // the glyph
}

TEST_F(SnapshotTest, LabelsDrawTheirTextInTheirColour) {
    pinned(std::make_shared<ZLabel>(ZFontType::title1, ZLabelColor::accent()), 100)->setText("Trip score");
    auto struck = pinned(std::make_shared<ZLabel>(ZFontType::body1, ZLabelColor::error()), 140);
    // Must come before setText, because the label applies the strike when it styles a new text.
    struck->setStrikeThrough(true);
    struck->setText("Old score");
    const auto image = draw();
    ASSERT_TRUE(image);
    EXPECT_GT(countNear(*image, CGRect(16, 100, 200, 24), ZColor::evergreen06()), 100);
    // The first label must contain none of the second one's colour, so the two colours cannot have
    // been mixed up.
    EXPECT_EQ(countNear(*image, CGRect(16, 100, 200, 24), ZColor::firered06()), 0);
    EXPECT_GT(countNear(*image, CGRect(16, 140, 200, 24), ZColor::firered06()), 100);
}

TEST_F(SnapshotTest, UnderlineLabelsDrawDashedAndContinuousLines) {
    auto dotted = pinned(std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::dotted), 100);
    dotted->setText("Dotted");
    auto solid = pinned(std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::solid), 200);
    solid->setText("Solid");
    // The underline frames are known once layout has run; reading them earlier would place the
    // sample strips wrongly.
    window->layoutIfNeeded();
    const CGRect dottedLine = onScreen(*dotted->underlineView());
    const CGRect solidLine = onScreen(*solid->underlineView());
    const auto image = draw();
    ASSERT_TRUE(image);
    // The views reach from 16 to 359, so a strip from 40 to 335 leaves out both ends of the line.
    const CGRect along{40, solidLine.origin.y, 295, 1};
    EXPECT_GT(countNear(*image, along, ZColor::evergreen06(), 0.2), 500);
    const CGRect dashes{40, dottedLine.origin.y, 295, 1};
    // A dashed line must show both its colour and the white between the dashes along the same
    // strip. A continuous line would fail the count of gaps, and a missing one the count of ink.
    const int ink = countNear(*image, dashes, ZColor::phantomgrey06(), 0.25);
    const int gaps = countNear(*image, dashes, ZColor::white(), 0.1);
    EXPECT_GT(ink, 100);
    EXPECT_GT(gaps, 100);
}

TEST_F(SnapshotTest, TextFieldOutlinesFollowTheirState) {
    auto idle = pinned(std::make_shared<ZTextField>(), 100);
    idle->setPlaceholder("Email");
    auto error = pinned(std::make_shared<ZTextField>(), 200);
    error->setPlaceholder("Password");
    error->setErrorText("Too short");
    window->layoutIfNeeded();
    const CGRect idleFrame = onScreen(*idle->textField());
    const CGRect errorFrame = onScreen(*error->textField());
    const auto image = draw();
    ASSERT_TRUE(image);
    // Samples two points of the field's left edge, starting 20 points below its top to avoid the
    // corner and whatever is drawn along the top edge.
    EXPECT_GT(countNear(*image, CGRect(idleFrame.origin.x, idleFrame.origin.y + 20, 2, 20),
                        ZColor::phantomgrey02(), 0.1),
              10);
    EXPECT_GT(countNear(*image, CGRect(errorFrame.origin.x, errorFrame.origin.y + 20, 2, 20),
                        ZColor::firered06(), 0.1),
              10);
}

TEST_F(SnapshotTest, SegmentControlDrawsItsSelectorUnderTheSelectedSegment) {
    auto control = pinned(std::make_shared<ZCustomSegmentControl>(ZCustomSegmentControlType::dark), 100);
    control->config({"Trip score", "Lifetime"}, 1);
    window->layoutIfNeeded();
    const CGRect selector = onScreen(*control->selectorView());
    const CGRect other = onScreen(*control->buttons()[0]);
    const auto image = draw();
    ASSERT_TRUE(image);
    // The strip begins 2 points inside the selector and is just 4 high, which keeps it above the
    // title's letters.
    EXPECT_GT(
        countNear(*image, CGRect(selector.origin.x + 2, selector.origin.y + 2, 10, 4), ZColor::evergreen06()),
        100);
    // The same kind of strip over the unselected segment must hold no accent at all and show the
    // dark background instead.
    EXPECT_EQ(countNear(*image, CGRect(other.origin.x + 2, other.origin.y, 10, 4), ZColor::evergreen06()), 0);
    EXPECT_GT(countNear(*image, CGRect(other.origin.x + 2, other.origin.y, 10, 4), ZColor::phantomgrey06()),
              100);
}

TEST_F(SnapshotTest, RadioGlyphsDrawInTheColourOfTheirState) {
    // Without the icon font there are no glyphs to measure, so the test is skipped and does not
    // fail.
    if (!loadFonts()) {
        GTEST_SKIP() << "icon font not built";
    }
    struct Case {
        bool selected;
        bool disabled;
        UIColor color;
    };
    // The last row has both flags set and expects grey, so disabled wins over selected.
    const Case cases[] = {{false, false, ZColor::phantomgrey08()},
                          {true, false, ZColor::evergreen06()},
                          {true, true, ZColor::phantomgrey04()}};
    for (int index = 0; index < 3; ++index) {
        auto button = std::make_shared<ZRadioButton>(ZRadioButtonType::radio);
        button->setSelected(cases[index].selected);
        button->setDisabled(cases[index].disabled);
        root->view()->addSubview(button);
        setTopConstraint(*button, *root->view(), 100);
        // The buttons start at x = 20, 60 and 100. With 24-point sample squares, 16 points stay
        // free between neighbours, so no glyph is counted in another's square.
        setLeadingConstraint(*button, *root->view(), 20 + 40 * index);
    }
    const auto image = draw();
    ASSERT_TRUE(image);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const CGRect square(20 + 40 * index, 100, 24, 24);
        EXPECT_GT(countNear(*image, square, cases[index].color, 0.08), 40);
        const bool accent = cases[index].color == ZColor::evergreen06();
        // Works in both directions: the accent must appear in the square of the selected, enabled
        // button and be absent from the other two.
        EXPECT_EQ(countNear(*image, square, ZColor::evergreen06(), 0.08) > 0, accent);
    }
    // Edges of a grey04 glyph never get as dark as grey08.
    EXPECT_LT(countNear(*image, CGRect(100, 100, 24, 24), ZColor::phantomgrey08(), 0.05), 5);
}

// Supplies two rows under one kind of header whatever the section asked for, and leaves the number
// of sections to the base class default.
class OneSection : public UITableViewDataSource, public UITableViewDelegate {
public:
    // With two rows, the first one has a successor, and it is the separator between them that the
    // test samples.
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 2; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        return dequeueCell<ZTableViewCell>(table, path);
    }
    CGFloat tableViewHeightForRowAt(UITableView&, const IndexPath&) override { return 60; }
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView&, int) override {
        auto header = std::make_shared<ZTableSectionHeaderView>(ZTableSectionHeaderStyle::small);
        header->setTitle("Today");
        return header;
    }
};

TEST_F(SnapshotTest, TableDrawsItsHeaderCardAndRowSeparators) {
    auto rows = std::make_shared<OneSection>();
    auto table = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    registerCell<ZTableViewCell>(*table);
    table->setDataSource(rows);
    table->setDelegate(rows);
    place(table, CGRect(0, 100, 375, 400));
    const auto image = draw();
    ASSERT_TRUE(image);
    // The small card from the header's top (36 points with its white foot), then rows of 60 points whose
    // 1-point separators are inset 16 points.
    EXPECT_GT(countNear(*image, CGRect(300, 102, 40, 20), ZColor::phantomgrey01(), 0.02), 3000);
    // The table starts at 100 and its header ends at 136. The card takes the first 28 points, so
    // the white foot runs from 128 to 136, and this sample from 129 to 135 stays inside it.
    EXPECT_GT(countNear(*image, CGRect(20, 129, 20, 6), ZColor::white(), 0.01), 450);
    // The first row spans 136 to 196, which puts its separator in the last point, at 195.
    EXPECT_GT(countNear(*image, CGRect(20, 136 + 59, 300, 1), ZColor::phantomgrey02(), 0.02), 1000);
    // The same line sampled from x = 0 to 15, left of the inset, must show no separator colour.
    EXPECT_EQ(countNear(*image, CGRect(0, 136 + 59, 15, 1), ZColor::phantomgrey02(), 0.02), 0);
}

}  // namespace
}  // namespace vyn
