/*
 * Checks the snippet's column and picture layout, then the drop-down list that a screen opens from
 * a control. Column tests turn the stack's arranged views into names, so a whole arrangement can
 * be compared as one list. Layout tests place a snippet in the fixture's screen and measure it in
 * window coordinates. For the drop-down, one screen is presenter, data source and delegate at
 * once: it supplies the rows, and taps come back to it as recorded choices or outside taps.
 */
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn::test {
namespace {

// The column of a snippet as names: the rows by their role, spacers by their height.
std::vector<std::string> column(ZSnippetView& snippet) {
    snippet.setFrame({0, 0, 375, 100});
    snippet.layoutIfNeeded();
    std::vector<std::string> names;
    for (const auto& view : snippet.verticalStackView()->arrangedSubviews()) {
        // Rows are recognised by identity, not by type or text, so an empty label is still named
        // and any view that is none of the four counts as a gap.
        const UIView* row = view.get();
        if (row == snippet.titleLabel().get()) {
            names.push_back("title");
        } else if (row == snippet.subTitleLabel().get()) {
            names.push_back("subtitle");
        } else if (row == snippet.tagLabel().get()) {
            names.push_back("tag");
        } else if (row == snippet.linkButton().get()) {
            names.push_back("link");
        } else {
            // A view without a height constraint becomes "gap-1", which no expected column
            // contains, so an unknown row fails the comparison visibly. The cast drops any
            // fraction of a height.
            const auto height = myHeightConstraint(*row);
            names.push_back("gap" + std::to_string(height ? static_cast<int>(height->constant()) : -1));
        }
    }
    return names;
}

using Rows = std::vector<std::string>;

// Each gap belongs to the row after it: 2 before the subtitle and the tag, 8 before the link.
// Without a subtitle the column is therefore title, gap2, tag, gap8, link, with no double gap. An
// empty subtitle or tag counts as absent, as the third case shows.
TEST(SnippetColumn, OptionalRowsComeAndGoWithTheirGaps) {
    struct Case {
        std::optional<std::string> subtitle, link, tag;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {"Sub", "Link", "Tag", {"title", "gap2", "subtitle", "gap2", "tag", "gap8", "link"}},
        {std::nullopt, "Link", "Tag", {"title", "gap2", "tag", "gap8", "link"}},
        {"", std::nullopt, "", {"title"}},
        {"Sub", std::nullopt, std::nullopt, {"title", "gap2", "subtitle"}},
    };
    for (const Case& c : cases) {
        ZSnippetView snippet;
        snippet.config("", "Title", c.subtitle, c.link, ZLabelColor::accent(), c.tag);
        EXPECT_EQ(column(snippet), c.expected);
    }
}

// A gap inserted anew by the second call would read as title, gap2, gap2, subtitle. After reuse
// the title row stays in the column with empty text, while the optional rows and their gaps are
// gone.
TEST(SnippetColumn, ReconfiguringReusesTheGapAndReuseEmptiesTheColumn) {
    ZSnippetView snippet;
    snippet.config("", "Title", "Sub");
    snippet.config("", "Title", "Sub again");
    EXPECT_EQ(column(snippet), (Rows{"title", "gap2", "subtitle"}));
    snippet.config("", "Title", "Sub", "Link", ZLabelColor::accent(), "Tag");
    snippet.prepareForReuse();
    EXPECT_EQ(column(snippet), (Rows{"title"}));
    EXPECT_EQ(snippet.titleLabel()->text(), "");
}

class SnippetLayoutTest : public OverlayTest {
protected:
    // Pins the top and the sides but no bottom or height, so the height a test measures is the one
    // the snippet's content asks for.
    std::shared_ptr<ZSnippetView> place(ZSnippetViewType type) {
        auto snippet = std::make_shared<ZSnippetView>(type);
        screen->view()->addSubview(snippet);
        setSameLeadingTrailingConstraints(*snippet, *screen->view(), 0);
        setTopConstraint(*snippet, *screen->view(), 100);
        return snippet;
    }
};

TEST_F(SnippetLayoutTest, PictureSizeGapAndMinimumHeightFollowTheType) {
    struct Case {
        ZSnippetViewType type;
        CGFloat side;
        CGFloat textStart;
    };
    // The text starts after the picture and a gap that shrinks with it: 32 + 16 = 48, 24 + 8 = 32
    // and 16 + 4 = 20. Without a picture the 16-point gap is still there.
    for (const Case& c : {Case{ZSnippetViewType::large, 32, 48}, Case{ZSnippetViewType::small, 24, 32},
                          Case{ZSnippetViewType::xsmall, 16, 20}, Case{ZSnippetViewType::noImage, 0, 16}}) {
        const auto snippet = place(c.type);
        snippet->config("", "");  // an empty title: the picture alone sets the height
        EXPECT_DOUBLE_EQ(frameInWindow(*snippet->imageView()).size.width, c.side);
        EXPECT_DOUBLE_EQ(frameInWindow(*snippet).size.height, c.side);
        EXPECT_DOUBLE_EQ(frameInWindow(*snippet->verticalStackView()).origin.x, c.textStart);
        // Takes the snippet away so that the next type is measured alone in the same place.
        snippet->removeFromSuperview();
    }
    const auto snippet = place(ZSnippetViewType::noImage);
    // Drops the 16-point gap that the type without a picture otherwise keeps, which moves the text
    // to the very edge.
    snippet->removeImageSizeAndPadding();
    EXPECT_DOUBLE_EQ(frameInWindow(*snippet->verticalStackView()).origin.x, 0);
}

// The picture is set first, so the checks show what configuring does to an image already present:
// a well-formed address leaves it, a malformed one clears it. Both are read straight after the
// call, without advancing the clock.
TEST_F(SnippetLayoutTest, AValidAddressKeepsThePictureAndSetImageReplacesIt) {
    const auto snippet = place(ZSnippetViewType::large);
    const auto picture = ImageConfig::serverError();
    snippet->setImage(picture);
    snippet->config("https://example.com/flag.png", "India");
    EXPECT_EQ(snippet->imageView()->image(), picture);
    snippet->config("not an address", "India");
    EXPECT_EQ(snippet->imageView()->image(), nullptr);
}

// The screen that opens the country list: three rows, the choices and outside taps recorded.
class CountryScreen : public ZBaseViewController,
                      public ZDropDownPresentable,
                      public ZDropDownVCDataSource,
                      public ZDropDownVCDelegate {
public:
    int numberOfItems() const override { return rows; }
    std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) override {
        auto cell = dequeueCell<ZDropDownTVC>(tableView, indexPath);
        // The texts are derived from the row index, so row 1 reads "Country 1" with "+1" and can
        // be told from its neighbours.
        cell->config("Country " + std::to_string(indexPath.row), "https://example.com/flag.png",
                     "+" + std::to_string(indexPath.row));
        return cell;
    }
    void zDropDownViewController(ZDropDownViewController&, const IndexPath& index) override {
        chosen.push_back(index.row);
    }
    void zDropDownViewControllerDidTapOutside(ZDropDownViewController&) override { ++outsideTaps; }

    // Passed on unchanged by the data source, even when negative, and set before the list is
    // opened.
    int rows = 3;
    std::vector<int> chosen;
    int outsideTaps = 0;
};

class DropDownTest : public OverlayTest {
protected:
    // The base set-up has to come first, as it provides the window and shows its own screen. The
    // second call then puts the country screen at the root of a new navigation controller.
    void SetUp() override {
        OverlayTest::SetUp();
        show(countries);
    }

    // Opens the list from a 40-point control whose top edge is at `y` on the screen.
    std::shared_ptr<ZDropDownViewController> openFrom(CGFloat y) {
        control = std::make_shared<UIView>(CGRect{16, y, 200, 40});
        countries->view()->addSubview(control);
        countries->presentDropDown(control);
        advance(1);
        // Null when nothing, or some other controller, is presented. The layout pass after it
        // settles the frames that the tests read.
        auto dropDown =
            std::dynamic_pointer_cast<ZDropDownViewController>(countries->presentedViewController());
        window->layoutIfNeeded();
        return dropDown;
    }

    // Runs no layout pass of its own and relies on the one at the end of `openFrom`.
    CGRect listFrame(const ZDropDownViewController& dropDown) {
        return dropDown.containerView()->convert(dropDown.containerView()->bounds(), nullptr);
    }

    std::shared_ptr<CountryScreen> countries = std::make_shared<CountryScreen>();
    std::shared_ptr<UIView> control;
};

// The control's top edge decides, and exactly half the height still opens below. From a control at
// 100 the list starts at 100 + 40 + 16 = 156; from one at 700 it ends at 700 - 16 = 684.
TEST_F(DropDownTest, OpensBelowAControlInTheUpperHalfAndAboveOneBelowIt) {
    const CGFloat screenHeight = UIScreen::main().bounds().size.height;
    struct Case {
        CGFloat controlTop;
        bool below;
    };
    for (const Case& c : {Case{100, true}, Case{screenHeight / 2, true}, Case{screenHeight / 2 + 0.5, false},
                          Case{700, false}}) {
        const auto dropDown = openFrom(c.controlTop);
        ASSERT_NE(dropDown, nullptr);
        const CGRect list = listFrame(*dropDown);
        EXPECT_DOUBLE_EQ(list.size.height, screenHeight / 4);
        EXPECT_DOUBLE_EQ(list.origin.x, 16);
        EXPECT_DOUBLE_EQ(list.size.width, 375 - 16 - 32);
        if (c.below) {
            EXPECT_DOUBLE_EQ(list.origin.y, c.controlTop + 40 + 16);
        } else {
            EXPECT_DOUBLE_EQ(list.origin.y + list.size.height, c.controlTop - 16);
        }
        EXPECT_EQ(dropDown->modalPresentationStyle(),
                  UIViewController::ModalPresentationStyle::overFullScreen);
        // The list spans x from 16 to 343, so this point is to its right wherever it opened.
        // Closing it here lets the next case present its own list.
        UserEvents::tap(*dropDown->view(), {370, 5});
        advance(1);
    }
}

TEST_F(DropDownTest, ARowReportsItsIndexAndAnOutsideTapOnlyTheTap) {
    auto dropDown = openFrom(100);
    const auto cell = dropDown->tableView()->cellForRow(IndexPath(1, 0));
    ASSERT_NE(cell, nullptr);
    UserEvents::tap(*cell);  // a touch on a row is the table's, never an outside tap
    // The choice is reported at once, while the list is only expected to be gone after the clock
    // has advanced.
    EXPECT_EQ(countries->chosen, std::vector<int>{1});
    EXPECT_EQ(countries->outsideTaps, 0);
    advance(1);
    EXPECT_EQ(countries->presentedViewController(), nullptr);

    dropDown = openFrom(100);
    // From a control at 100 the list starts at 156 and is a quarter of the screen high, so y = 700
    // is well below it. The choice recorded earlier stays in place, hence the unchanged size of 1.
    UserEvents::tap(*dropDown->view(), {200, 700});
    EXPECT_EQ(countries->outsideTaps, 1);
    EXPECT_EQ(countries->chosen.size(), 1u);
    advance(1);
    EXPECT_EQ(countries->presentedViewController(), nullptr);
}

TEST_F(DropDownTest, WithoutRowsOrDataSourceAnOutsideTapStillCloses) {
    countries->rows = -2;
    auto dropDown = openFrom(100);
    // A negative count from the data source reaches the table as zero rows.
    EXPECT_EQ(dropDown->tableView()->numberOfRows(0), 0);
    UserEvents::tap(*dropDown->view(), {200, 700});
    advance(1);

    // Has neither a data source nor a presenting control, so the container collapses to no height
    // but keeps its 16-point left margin.
    auto orphan = std::make_shared<ZDropDownViewController>();
    orphan->view()->setFrame(UIScreen::main().bounds());
    orphan->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(orphan->containerView()->frame().size.height, 0);
    EXPECT_DOUBLE_EQ(orphan->containerView()->frame().origin.x, 16);
}

TEST_F(DropDownTest, AReusedRowForgetsItsContent) {
    ZDropDownTVC row;
    row.config("India", std::nullopt, "+91");
    // The row was configured without an address, so an image is put in by hand to give the reset
    // something to clear.
    row.imgView()->setImage(ImageConfig::serverError());
    row.prepareForReuse();
    EXPECT_EQ(row.titleLabel()->text(), "");
    EXPECT_EQ(row.accessoryLabel()->text(), "");
    EXPECT_EQ(row.imgView()->image(), nullptr);
    // Either state leaves no line to see, so the check accepts both.
    EXPECT_TRUE(row.bottomSeparator().isHidden() || row.bottomSeparator().frame().size.height == 0);
}

}  // namespace
}  // namespace vyn::test
