/*
 * Turns counts, sizes and spacings into frames by packing items into lines. prepare walks the
 * sections with a running offset along the scrolling axis, gathers items in a FlowLine and hands
 * each finished line to placeFlowLine, which appends to items_; headers and footers go to
 * supplementary_. Axes lets the same arithmetic serve both scroll directions. The lookups read
 * those two lists, so they answer for the last prepare, whatever has changed since.
 */
#include "uikit/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <numeric>

#include "uikit/UICollectionView.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

CGSize UICollectionViewDelegateFlowLayout::collectionViewSizeForItemAt(UICollectionView&,
                                                                       UICollectionViewFlowLayout& layout,
                                                                       const IndexPath&) {
    // The defaults here also serve a collection whose delegate is absent or of another type, since
    // prepare then asks a plain instance of this class.
    return layout.itemSize;
}

UIEdgeInsets UICollectionViewDelegateFlowLayout::collectionViewInsetForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout& layout, int) {
    return layout.sectionInset;
}

CGFloat UICollectionViewDelegateFlowLayout::collectionViewMinimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout& layout, int) {
    return layout.minimumLineSpacing;
}

CGFloat UICollectionViewDelegateFlowLayout::collectionViewMinimumInteritemSpacingForSectionAt(
    UICollectionView&, UICollectionViewFlowLayout& layout, int) {
    return layout.minimumInteritemSpacing;
}

CGSize UICollectionViewDelegateFlowLayout::collectionViewReferenceSizeForHeaderInSection(
    UICollectionView&, UICollectionViewFlowLayout& layout, int) {
    return layout.headerReferenceSize;
}

CGSize UICollectionViewDelegateFlowLayout::collectionViewReferenceSizeForFooterInSection(
    UICollectionView&, UICollectionViewFlowLayout& layout, int) {
    return layout.footerReferenceSize;
}

namespace {

// Sizes and points along the scrolling axis (main) and across it (cross).
struct Axes {
    bool vertical;
    CGFloat main(CGSize s) const { return vertical ? s.height : s.width; }
    CGFloat cross(CGSize s) const { return vertical ? s.width : s.height; }
    CGFloat mainStart(const UIEdgeInsets& i) const { return vertical ? i.top : i.left; }
    CGFloat mainEnd(const UIEdgeInsets& i) const { return vertical ? i.bottom : i.right; }
    CGFloat crossStart(const UIEdgeInsets& i) const { return vertical ? i.left : i.top; }
    CGFloat crossEnd(const UIEdgeInsets& i) const { return vertical ? i.right : i.bottom; }
    // Only the origin swaps with the direction; the size keeps its width and height. With mainAt
    // 60 and crossAt 10 the origin is (10, 60) when vertical and (60, 10) when horizontal.
    CGRect rect(CGFloat mainAt, CGFloat crossAt, CGSize size) const {
        return vertical ? CGRect(crossAt, mainAt, size.width, size.height)
                        : CGRect(mainAt, crossAt, size.width, size.height);
    }
};

// The items of one line and the room they take along it at the minimum spacing.
struct FlowLine {
    struct Item {
        IndexPath path;
        CGSize size;
    };
    std::vector<Item> items;
    CGFloat taken = 0;
    // The largest item size along the scrolling axis, which sets how far the next line moves on.
    CGFloat length = 0;
};

// A line's spare room goes between its items, so that the first and last touch the insets; a line of one
// item has it centred.
void placeFlowLine(const FlowLine& line, const Axes& ax, CGFloat at, CGFloat crossFirst, CGFloat crossLimit,
                   std::vector<UICollectionViewLayoutAttributes>& out) {
    // A section without items still hands over its line, with nothing to place.
    if (line.items.empty()) {
        return;
    }
    const CGFloat room = crossLimit - crossFirst;
    CGFloat gap = 0;
    CGFloat cursor = crossFirst;
    if (line.items.size() == 1) {
        // An item of 100 in a room of 300 starts 100 in. One larger than the room starts at the
        // near inset and runs past the far one.
        cursor += std::max<CGFloat>(room - line.taken, 0) / 2;
    } else {
        const CGFloat summed = std::accumulate(
            line.items.begin(), line.items.end(), CGFloat{0},
            [&ax](CGFloat sum, const FlowLine::Item& item) { return sum + ax.cross(item.size); });
        // Worked out from the bare item sizes, because `taken` already includes the minimum
        // spacing. Three items of 90 in a room of 300 leave 30, so each of the two gaps is 15.
        gap = std::max<CGFloat>(room - summed, 0) / static_cast<CGFloat>(line.items.size() - 1);
    }
    for (const FlowLine::Item& item : line.items) {
        out.push_back({item.path, UICollectionViewLayoutAttributes::Category::cell, std::nullopt,
                       ax.rect(at, cursor, item.size)});
        cursor += ax.cross(item.size) + gap;
    }
}

}  // namespace

// Per section: header, inset, lines of items (wrapping when the next item would cross the far inset),
// inset, footer.
void UICollectionViewFlowLayout::prepare() {
    // Emptied before the early return, so that a layout without a collection view keeps no old
    // frames.
    items_.clear();
    supplementary_.clear();
    UICollectionView* collection = collectionView();
    if (collection == nullptr) {
        contentSize_ = CGSize::zero();
        return;
    }
    const Axes ax{scrollDirection == ScrollDirection::vertical};
    // Null when there is no delegate or it is not a flow-layout one. Holding the shared pointer
    // keeps the delegate alive while `sizes` refers to it.
    auto flow = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(collection->delegate());
    UICollectionViewDelegateFlowLayout defaults;
    UICollectionViewDelegateFlowLayout& sizes = flow != nullptr ? *flow : defaults;
    const CGFloat extent = ax.cross(collection->bounds().size);
    CGFloat at = 0;
    // Captures `at` by reference: each view is placed at the running offset and then moves it on.
    const auto addSupplementary = [&](const std::string& kind, int section, CGSize size) {
        if (ax.main(size) <= 0) {
            return;
        }
        // Stretched across the whole collection, past the section's inset. When scrolling
        // vertically in a width of 320, a header of 100 by 40 becomes 320 by 40 and `at` grows by
        // 40.
        const CGSize full = ax.vertical ? CGSize{extent, size.height} : CGSize{size.width, extent};
        supplementary_.push_back({IndexPath(0, section),
                                  UICollectionViewLayoutAttributes::Category::supplementaryView, kind,
                                  ax.rect(at, 0, full)});
        at += ax.main(size);
    };
    for (int section = 0; section < collection->numberOfSections(); ++section) {
        const UIEdgeInsets inset = sizes.collectionViewInsetForSectionAt(*collection, *this, section);
        const CGFloat lineSpacing =
            sizes.collectionViewMinimumLineSpacingForSectionAt(*collection, *this, section);
        const CGFloat itemSpacing =
            sizes.collectionViewMinimumInteritemSpacingForSectionAt(*collection, *this, section);
        addSupplementary(UICollectionView::elementKindSectionHeader, section,
                         sizes.collectionViewReferenceSizeForHeaderInSection(*collection, *this, section));
        at += ax.mainStart(inset);
        const CGFloat crossFirst = ax.crossStart(inset);
        const CGFloat crossLimit = extent - ax.crossEnd(inset);
        FlowLine line;
        const int count = collection->numberOfItems(section);
        for (int item = 0; item < count; ++item) {
            const IndexPath path(item, section);
            const CGSize size = sizes.collectionViewSizeForItemAt(*collection, *this, path);
            // A line takes its first item whatever its size, so an oversized item cannot leave an
            // empty line behind. With a room of 300, items of 90 and spacing 10, three items take
            // 290; a fourth would need 390 and wraps. An exact fit stays on the line.
            if (!line.items.empty() && line.taken + itemSpacing + ax.cross(size) > crossLimit - crossFirst) {
                placeFlowLine(line, ax, at, crossFirst, crossLimit, items_);
                // Added only on a wrap, so line spacing falls between lines and not after the last
                // one.
                at += line.length + lineSpacing;
                line = {};
            }
            line.taken += (line.items.empty() ? 0 : itemSpacing) + ax.cross(size);
            line.length = std::max(line.length, ax.main(size));
            line.items.push_back({path, size});
        }
        // The loop places a line only when the next item wraps, so the last line is still waiting
        // here.
        placeFlowLine(line, ax, at, crossFirst, crossLimit, items_);
        const CGFloat lineLength = line.length;
        // An empty section has a line length of zero and takes only its insets, header and footer.
        at += lineLength + ax.mainEnd(inset);
        addSupplementary(UICollectionView::elementKindSectionFooter, section,
                         sizes.collectionViewReferenceSizeForFooterInSection(*collection, *this, section));
    }
    // Across the scrolling axis the content is exactly as large as the bounds, even if an
    // oversized item sticks out.
    contentSize_ = ax.vertical ? CGSize{extent, at} : CGSize{at, extent};
}

std::vector<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElements(
    const CGRect& rect) const {
    std::vector<UICollectionViewLayoutAttributes> out;
    // Supplementary views come before cells in the result, whatever their positions.
    for (const auto* list : {&supplementary_, &items_}) {
        for (const auto& attributes : *list) {
            if (attributes.frame.intersects(rect)) {
                out.push_back(attributes);
            }
        }
    }
    return out;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    // A linear search; a path that the last prepare did not place gives nullopt.
    for (const auto& attributes : items_) {
        if (attributes.indexPath == indexPath) {
            return attributes;
        }
    }
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(const std::string& kind,
                                                                 const IndexPath& indexPath) const {
    for (const auto& attributes : supplementary_) {
        // Compares sections only, so any item number in the path finds the section's header or
        // footer.
        if (attributes.representedElementKind == kind && attributes.indexPath.section == indexPath.section) {
            return attributes;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
