/*
 * Checks the snippet table cells in a live window: their layout by kind, how taps travel to the
 * delegate, and what reuse clears. A test configures a cell with an image source, texts and an
 * index path, then show places it and lets the separator's animation and the layout finish, so
 * that frames can be read. Taps are simulated on the inner snippet view and come out at the
 * delegate together with the index path the cell was last given. Whether a label or link is shown
 * is judged by its membership of the snippet's vertical stack.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UITableView/UITableViewCell/ZNoImageSnippetViewTVC.hpp"
#include "UIKit/UITableView/UITableViewCell/ZSmallSnippetViewTVC.hpp"
#include "UIKit/UITableView/UITableViewCell/ZSnippetViewTVC.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

class SnippetCellTest : public test::ControlsTest {
protected:
    // The cell in the window at a width of 375, tall enough for its snippet.
    void show(const std::shared_ptr<ZSnippetViewTVC>& cell) {
        place(cell, CGRect(0, 100, 375, 120));
        advance(1);  // The separator's show or hide runs its course.
        window->layoutIfNeeded();
    }
};

// Keeps taps in the order they arrive. The cells are stored as raw pointers for comparing
// identity, so an entry may be dereferenced only while its cell is alive.
class Taps : public ZSnippetViewTVCDelegate {
public:
    void didTap(ZSnippetViewTVC& cell, const IndexPath& indexPath) override {
        tapped.emplace_back(&cell, indexPath);
    }
    std::vector<std::pair<ZSnippetViewTVC*, IndexPath>> tapped;
};

std::shared_ptr<UIImage> picture() {
    auto context = CGContext::makeBitmap(8, 8);
    return UIImage::make(context->makeImage());
}

// Compares addresses rather than contents, so it tells whether this very view is laid out by the
// stack now. A label taken out of the stack can still exist and be read through its accessor.
bool inStack(const ZSnippetView& snippet, const UIView& view) {
    const auto& arranged = snippet.verticalStackView()->arrangedSubviews();
    return std::any_of(arranged.begin(), arranged.end(), [&view](const auto& v) { return v.get() == &view; });
}

TEST_F(SnippetCellTest, EachKindBuildsItsOwnSnippetAndSeparator) {
    struct Case {
        const char* name;
        std::shared_ptr<ZSnippetViewTVC> cell;
        ZSnippetViewType type;
        CGFloat imageSide;
        bool separator;
    };
    const Case cases[] = {
        {"large", std::make_shared<ZSnippetViewTVC>(), ZSnippetViewType::large, 32, true},
        {"small", std::make_shared<ZSmallSnippetViewTVC>(), ZSnippetViewType::small, 24, false},
        {"no image", std::make_shared<ZNoImageSnippetViewTVC>(), ZSnippetViewType::noImage, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.cell->config(picture(), "Title", "Subtitle", std::nullopt, IndexPath(0, 0));
        show(c.cell);
        EXPECT_EQ(c.cell->snippetViewConfiguration().type, c.type);
        const ZSnippetView& snippet = c.cell->snippetView();
        // The image view is dereferenced for all three kinds, so the kind without an image must
        // still have the view, merely at width 0.
        EXPECT_EQ(snippet.imageView()->frame().size.width, c.imageSide) << "built with the kind's layout";
        const CGRect frame = snippet.frame();
        EXPECT_EQ(frame.minX(), 16);
        // The snippet is inset by 16 on both sides, which leaves 343 of the cell's 375.
        EXPECT_EQ(frame.size.width, 375 - 32);
        EXPECT_EQ(frame.minY(), 12);
        const ZSeparator& separator = c.cell->bottomSeparator();
        EXPECT_EQ(separator.frame().size.height, c.separator ? 1 : 0);
        // The gap of 12 holds for a collapsed separator too: its height drops to 0 but its top
        // edge stays where it was.
        EXPECT_EQ(separator.frame().minY() - frame.maxY(), 12);
        EXPECT_EQ(snippet.titleLabel()->text(), "Title");
        EXPECT_TRUE(inStack(snippet, *snippet.subTitleLabel()));
        EXPECT_FALSE(inStack(snippet, *snippet.linkButton())) << "no link text, no link";
    }
}

TEST_F(SnippetCellTest, TapsReachTheDelegateWithTheRowLastConfigured) {
    auto cell = std::make_shared<ZSnippetViewTVC>();
    cell->config("https://example.com/car.png", "Car", std::nullopt, IndexPath(1, 0));
    show(cell);
    UserEvents::tap(cell->snippetView());  // No delegate: nothing to tell.

    auto taps = std::make_shared<Taps>();
    // The delegate arrives after config, yet the next tap reports row (1, 0), so the index path
    // has to be stored by the cell and not handed over at config time.
    cell->setDelegate(taps);
    UserEvents::tap(cell->snippetView());
    cell->prepareForReuse();
    cell->config(ZIcon::addPhoto, "Other row", "Sub", "Link", IndexPath(4, 2));
    window->layoutIfNeeded();
    UserEvents::tap(cell->snippetView());
    // Three taps were made so far, but the first came before there was a delegate and is not
    // delivered later.
    ASSERT_EQ(taps->tapped.size(), 2u);
    EXPECT_EQ(taps->tapped[0], std::make_pair(cell.get(), IndexPath(1, 0)));
    EXPECT_EQ(taps->tapped[1], std::make_pair(cell.get(), IndexPath(4, 2)));

    const std::weak_ptr<Taps> delegate = taps;
    taps.reset();
    EXPECT_TRUE(delegate.expired()) << "the cell does not keep its delegate alive";
    UserEvents::tap(cell->snippetView());  // A tap after the delegate has gone tells no one.
}

TEST_F(SnippetCellTest, ReuseEmptiesTheSnippetUntilTheNextConfig) {
    auto cell = std::make_shared<ZSmallSnippetViewTVC>();
    cell->config(picture(), "Title", "Subtitle", "Link", IndexPath(0, 0));
    show(cell);
    // Proves the link was in the stack beforehand; otherwise its absence after reuse would show
    // nothing.
    ASSERT_TRUE(inStack(cell->snippetView(), *cell->snippetView().linkButton()));
    cell->prepareForReuse();
    // This reference is read again after the next config, so config must refill the same snippet
    // object and not build another.
    const ZSnippetView& snippet = cell->snippetView();
    EXPECT_EQ(snippet.imageView()->image(), nullptr);
    // A missing text and an empty one both count as cleared.
    EXPECT_EQ(snippet.titleLabel()->text().value_or(""), "");
    EXPECT_FALSE(inStack(snippet, *snippet.subTitleLabel()));
    EXPECT_FALSE(inStack(snippet, *snippet.linkButton()));
    cell->config(picture(), "Again", "", std::nullopt, IndexPath(0, 1));
    EXPECT_EQ(snippet.titleLabel()->text(), "Again");
    EXPECT_FALSE(inStack(snippet, *snippet.subTitleLabel())) << "an empty subtitle stays out";
    EXPECT_NE(snippet.imageView()->image(), nullptr);
}

}  // namespace
}  // namespace vyn
