/*
 * Checks the layout of table section headers and the pull-to-stretch table header against exact
 * point values. Sections feeds a grouped table with one titled header per section; a test fills
 * its list, registers the cell, connects it as data source and delegate, and only then places the
 * table in the window. Frames are then read back from the header views that the table holds. The
 * subtitle test needs no table and measures a lone header, while the stretch test sets scroll
 * offsets and passes the scroll callback on by hand.
 */
#include <gtest/gtest.h>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/UITableView/StretchyHeaderView.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "UIKit/UITableView/ZTableSectionHeaderView.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "coregraphics/CGContext.hpp"

namespace vyn {
namespace {

using Style = ZTableSectionHeaderStyle;

// One row per section under a kit section header with the section's title.
class Sections : public UITableViewDataSource, public UITableViewDelegate {
public:
    // Position in this list is the section number, and its size is the section count, so it is
    // filled before the table asks for its data.
    std::vector<std::pair<Style, std::string>> headers;

    int numberOfSections(UITableView&) override { return static_cast<int>(headers.size()); }
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 1; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        return dequeueCell<ZTableViewCell>(table, path);
    }
    CGFloat tableViewHeightForRowAt(UITableView&, const IndexPath&) override { return 40; }
    // Builds a new header at each call from the style and title stored for the section. The
    // subtitle is set for one style alone, which lets the test expect a null subtitle label for
    // the other two.
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView&, int section) override {
        const auto& [style, title] = headers[static_cast<std::size_t>(section)];
        auto header = std::make_shared<ZTableSectionHeaderView>(style);
        header->setTitle(title);
        if (style == Style::largeWithSubtitle) {
            header->setSubTitle("3 alerts");
        }
        return header;
    }
};

class HeaderTest : public test::ControlsTest {
protected:
    std::shared_ptr<ZTableView> table =
        std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    std::shared_ptr<Sections> sections = std::make_shared<Sections>();

    // Gives null both when the table holds no header view for the section and when the view is of
    // another type, so callers assert on it before use.
    std::shared_ptr<ZTableSectionHeaderView> header(int section) {
        return std::dynamic_pointer_cast<ZTableSectionHeaderView>(table->headerView(section));
    }
};

TEST_F(HeaderTest, EachStyleSizesItsCardAndTitleFromTheTextStyles) {
    sections->headers = {
        {Style::large, "Past trips"}, {Style::small, "Today"}, {Style::largeWithSubtitle, "Alerts"}};
    registerCell<ZTableViewCell>(*table);
    table->setDataSource(sections);
    table->setDelegate(sections);
    place(table, CGRect(0, 0, 375, 700));

    struct Case {
        CGFloat height;
        CGRect card;
        CGRect title;
        const char* shown;
    };
    // Large: 32 points above a 24-point card make 56. Small: a 28-point card (4 + 20 + 4 around
    // the title) leaves 8 of the 36 points below it. With subtitle: 24 + 2 + 16 make the 42-point
    // card, and 32 more give 74. Card width is 375 - 2 * 16 = 343.
    const Case cases[] = {{56, CGRect(16, 32, 343, 24), CGRect(0, 0, 343, 24), "Past trips"},
                          {36, CGRect(16, 0, 343, 28), CGRect(8, 4, 327, 20), "TODAY"},
                          {74, CGRect(16, 32, 343, 42), CGRect(0, 0, 343, 24), "Alerts"}};
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        const Case& c = cases[section];
        auto view = header(section);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(table->rectForHeader(section).size.height, c.height);
        EXPECT_EQ(view->backgroundView()->frame(), c.card);
        EXPECT_EQ(view->titleLabel()->frame(), c.title);
        EXPECT_EQ(view->titleLabel()->attributedText()->string(), c.shown);
        EXPECT_EQ(view->subTitleLabel() != nullptr, section == 2);
    }
    EXPECT_EQ(header(1)->backgroundView()->backgroundColor(), ZBackgroundColor::primary());
    EXPECT_EQ(header(0)->backgroundView()->layer()->cornerRadius(), 4);
}

TEST_F(HeaderTest, SubtitleWrapsAndGrowsTheHeaderWhileTheTitleKeepsOneLine) {
    ZTableSectionHeaderView view(Style::largeWithSubtitle);
    view.setTitle("A title long enough to need a second line when the card is this narrow");
    view.setSubTitle("A subtitle long enough to need a second line when the card is this narrow");
    // The width of 200 is required while the height of 0 is a low-priority wish, so the content
    // decides the height.
    const auto fitted = view.systemLayoutSizeFitting(CGSize{200, 0}, UILayoutPriorityRequired,
                                                     UILayoutPriorityFittingSizeLevel);
    // 32 above the card, one 24-point title line, a gap of 2 and three 16-point subtitle lines
    // give 106; a title that wrapped would add to this.
    EXPECT_EQ(fitted.height, 32 + 24 + 2 + 16 * 3);
}

TEST_F(HeaderTest, StretchyHeaderIsFourThirdsWideAndStretchesOnlyWhilePulled) {
    auto context = CGContext::makeBitmap(4, 3);
    context->setFillColor(CGColor{1, 0, 0, 1});
    context->fill(CGRect(0, 0, 4, 3));
    auto image = UIImage::make(context->makeImage());
    place(table, CGRect(0, 0, 320, 600));
    auto stretchy = setStretchyTableHeader(*table, image, std::nullopt);
    window->layoutIfNeeded();
    EXPECT_EQ(stretchy->frame().size, CGSize(320, 240));
    EXPECT_EQ(stretchy->imageView()->image(), image);

    struct Case {
        CGFloat offset;
        CGFloat top;
        CGFloat height;
    };
    // Height is 240 at rest, since 320 * 3 / 4 = 240. Pulled down by 80, the image's top moves to
    // -80 and its height grows to 240 + 80 = 320, so its bottom edge stays put. Scrolling up by 50
    // changes neither value.
    for (const Case& c : {Case{0, 0, 240}, Case{-80, -80, 320}, Case{50, 0, 240}}) {
        SCOPED_TRACE(c.offset);
        table->setContentOffset(CGPoint{0, c.offset});
        stretchy->scrollViewDidScroll(*table);
        EXPECT_EQ(myTopConstraint(*stretchy->imageView())->constant(), c.top);
        EXPECT_EQ(myHeightConstraint(*stretchy->imageView())->constant(), c.height);
    }

    stretchy->config(nullptr, std::nullopt);
    EXPECT_EQ(stretchy->imageView()->image(), nullptr);
    // With a URL given, the image passed beside it is not shown straight away: the view is still
    // empty when config returns.
    stretchy->config(image, "https://example.com/header.png");
    EXPECT_EQ(stretchy->imageView()->image(), nullptr);
}

}  // namespace
}  // namespace vyn
