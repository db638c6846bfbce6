/*
 * Drives a collection view through its flow layout, data source and delegate, mostly as a
 * horizontal carousel with one item per page. The layout turns counts and item sizes into frames,
 * which are read after layoutIfNeeded. User events then scroll and tap, and the delegate notes the
 * pages and items reported back. A separate test covers the vertical flow, with its wrapping,
 * insets and spacing.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// Adds no behaviour. Its distinct type lets the header test prove that the registered class is the
// one created.
class Header : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
};

// Full-page items in one section; records the page the carousel settles on.
class Pages : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    int collectionViewNumberOfItemsInSection(UICollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& view,
                                                                      const IndexPath& path) override {
        // The identifier must match the one the fixture registers before its first layout pass.
        return view.dequeueReusableCell("page", path);
    }
    std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UICollectionView& view, const std::string& kind, const IndexPath& path) override {
        // Needed once headers have a size; the header test registers a class for this identifier
        // itself.
        return view.dequeueReusableSupplementaryView(kind, "header", path);
    }
    CGSize collectionViewSizeForItemAt(UICollectionView& view, UICollectionViewFlowLayout&,
                                       const IndexPath&) override {
        // Follows the current bounds, so resizing the collection view resizes the pages: 300 wide
        // at first, 100 after the frame changes in the observer test.
        return view.bounds().size;
    }
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override {
        // Dividing the offset by the page width gives the page, counted from 0: 900 / 300 = 3.
        pages.push_back(static_cast<int>(scrollView.contentOffset().x / scrollView.bounds().size.width));
    }
    void collectionViewDidSelectItemAt(UICollectionView&, const IndexPath& path) override {
        selected.push_back(path.item());
    }
    // Tests change this and then call reloadData, which is how the collection view learns of the
    // new count.
    int count = 4;
    std::vector<int> pages;
    std::vector<int> selected;
};

class UICollectionViewTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        layout->scrollDirection = UICollectionViewFlowLayout::ScrollDirection::horizontal;
        // Any spacing would shift the pages away from multiples of the width; with none, page n
        // starts at n × 300.
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        collection = std::make_shared<UICollectionView>(CGRect(0, 0, 300, 200), layout);
        collection->registerClass<UICollectionViewCell>("page");
        collection->setPagingEnabled(true);
        collection->setDataSource(pages);
        collection->setDelegate(pages);
    }
    std::shared_ptr<UICollectionViewFlowLayout> layout = std::make_shared<UICollectionViewFlowLayout>();
    std::shared_ptr<UICollectionView> collection;
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
};

TEST_F(UICollectionViewTest, HorizontalFlowPutsOnePagePerColumnAndSizesTheContent) {
    collection->layoutIfNeeded();
    // Four pages of 300 make 1200, and item 2 starts at 2 × 300 = 600. Index paths are written
    // item first, then section.
    EXPECT_EQ(collection->contentSize(), (CGSize{1200, 200}));
    EXPECT_EQ(collection->layoutAttributesForItem(IndexPath(2, 0))->frame, CGRect(600, 0, 300, 200));
    EXPECT_THAT(collection->indexPathsForVisibleItems(), ElementsAre(IndexPath(0, 0)));
}

TEST_F(UICollectionViewTest, ADragSnapsToAPageAndReportsIt) {
    collection->layoutIfNeeded();
    // An offset of 420 is 1.4 pages and settles back on page 1. The 5000 below is far past the end
    // and stops at the last page, 1200 − 300 = 900, which is page 3.
    UserEvents::scroll(*collection, CGPoint{420, 0});
    UserEvents::scroll(*collection, CGPoint{5000, 0});
    EXPECT_THAT(pages->pages, ElementsAre(1, 3));
    collection->layoutIfNeeded();
    EXPECT_THAT(collection->indexPathsForVisibleItems(), ElementsAre(IndexPath(3, 0)));
}

TEST_F(UICollectionViewTest, ScrollToItemGoesToItsPage) {
    collection->layoutIfNeeded();
    collection->scrollToItem(IndexPath(2, 0), UICollectionView::ScrollPosition::left, false);
    EXPECT_EQ(collection->contentOffset(), (CGPoint{600, 0}));
}

TEST_F(UICollectionViewTest, ContentSizeObserversHearReloadsAndSizeChanges) {
    std::vector<CGSize> sizes;
    const int token = collection->addContentSizeObserver([&](CGSize size) { sizes.push_back(size); });
    collection->layoutIfNeeded();
    pages->count = 2;
    collection->reloadData();
    collection->layoutIfNeeded();
    collection->setFrame(CGRect(0, 0, 100, 200));  // a new size lays the pages out again
    collection->layoutIfNeeded();
    // Removed before the last reload, so the content size for a single page must not appear in the
    // list.
    collection->removeContentSizeObserver(token);
    pages->count = 1;
    collection->reloadData();
    collection->layoutIfNeeded();
    // Four pages of 300, then two of 300, then two of 100 after the resize.
    EXPECT_THAT(sizes, ElementsAre(CGSize{1200, 200}, CGSize{600, 200}, CGSize{200, 200}));
}

TEST_F(UICollectionViewTest, SectionHeadersAreSupplementaryViews) {
    collection->registerClass<Header>(UICollectionView::elementKindSectionHeader, "header");
    // In a horizontal flow the header takes its width from this size and fills the height of the
    // collection view, so the 0 becomes 200. The first item moves right by the same 40.
    layout->headerReferenceSize = CGSize{40, 0};
    layout->invalidateLayout();
    collection->layoutIfNeeded();
    auto header = collection->supplementaryView(UICollectionView::elementKindSectionHeader, IndexPath(0, 0));
    ASSERT_NE(std::dynamic_pointer_cast<Header>(header), nullptr);
    EXPECT_EQ(header->frame(), CGRect(0, 0, 40, 200));
    EXPECT_EQ(collection->layoutAttributesForItem(IndexPath(0, 0))->frame.origin.x, 40);
}

TEST_F(UICollectionViewTest, TappingAnItemSelectsIt) {
    collection->layoutIfNeeded();
    EXPECT_TRUE(UserEvents::selectItem(*collection, IndexPath(1, 0)));
    // There are four items, so item 9 does not exist: the call reports failure and the selection
    // stays as it was.
    EXPECT_FALSE(UserEvents::selectItem(*collection, IndexPath(9, 0)));
    EXPECT_THAT(pages->selected, ElementsAre(1));
    EXPECT_THAT(collection->indexPathsForSelectedItems(), ElementsAre(IndexPath(1, 0)));
}

TEST(UICollectionViewFlowLayoutTest, VerticalFlowWrapsItemsIntoRowsWithInsetsAndSpacing) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->itemSize = CGSize{100, 50};
    layout->sectionInset = UIEdgeInsets{5, 10, 5, 10};
    auto collection = std::make_shared<UICollectionView>(CGRect(0, 0, 320, 400), layout);
    // Has no delegate beside it, so the item size comes from the layout's own property.
    class Five : public UICollectionViewDataSource {
    public:
        int collectionViewNumberOfItemsInSection(UICollectionView&, int) override { return 5; }
        std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView&,
                                                                          const IndexPath&) override {
            return std::make_shared<UICollectionViewCell>();
        }
    };
    auto source = std::make_shared<Five>();
    collection->setDataSource(source);
    collection->layoutIfNeeded();
    // 10 + 100 + 10 + 100 = 220; a third item would end at 330 > 310: two per row, the spare room between
    // them so that they touch both insets; the lone item of the last row is centred.
    EXPECT_EQ(collection->layoutAttributesForItem(IndexPath(1, 0))->frame, CGRect(210, 5, 100, 50));
    // The second row starts at 5 + 50 + 10 = 65 and the third at 65 + 50 + 10 = 125. The gaps of
    // 10 are the layout's defaults, as the test sets no spacing.
    EXPECT_EQ(collection->layoutAttributesForItem(IndexPath(2, 0))->frame, CGRect(10, 65, 100, 50));
    // Centred in the full width: (320 − 100) / 2 = 110.
    EXPECT_EQ(collection->layoutAttributesForItem(IndexPath(4, 0))->frame, CGRect(110, 125, 100, 50));
    EXPECT_EQ(collection->contentSize(), (CGSize{320, 5 + 50 * 3 + 10 * 2 + 5}));
}

}  // namespace
}  // namespace vyn
