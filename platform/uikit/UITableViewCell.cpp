/*
 * Builds a table cell's content and lays it out according to the cell's style. The label and image
 * accessors create their view on first call and put it inside the content view, so a cell holds
 * only the parts that were asked for. Layout therefore tests each part for null before placing it.
 * A layout pass sizes the content view first, then places the parts from its bounds.
 */
#include "uikit/UITableViewCell.hpp"

#include <algorithm>

namespace vyn {

namespace {

// The built-in content's inset from the cell's edges and the gap between its parts.
constexpr CGFloat kMargin = 16;
// The width of the title column in the value2 style.
constexpr CGFloat kValue2TitleWidth = 90;

}  // namespace

UITableViewCell::UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect(0, 0, 320, 44)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<UIView>(CGRect(0, 0, 320, 44))) {
    addSubview(contentView_);
}

UILabel& UITableViewCell::textLabel() {
    // Even a call that only reads the label creates it. Alignment is set just once, here, so a
    // caller's later change to it lasts.
    if (textLabel_ == nullptr) {
        textLabel_ = std::make_shared<UILabel>();
        if (style_ == CellStyle::value2) {
            textLabel_->setTextAlignment(NSTextAlignment::right);
        }
        contentView_->addSubview(textLabel_);
    }
    return *textLabel_;
}

UILabel& UITableViewCell::detailTextLabel() {
    if (detailTextLabel_ == nullptr) {
        detailTextLabel_ = std::make_shared<UILabel>();
        if (style_ == CellStyle::value1) {
            detailTextLabel_->setTextAlignment(NSTextAlignment::right);
        }
        contentView_->addSubview(detailTextLabel_);
    }
    return *detailTextLabel_;
}

UIImageView& UITableViewCell::imageView() {
    if (imageView_ == nullptr) {
        imageView_ = std::make_shared<UIImageView>();
        contentView_->addSubview(imageView_);
    }
    return *imageView_;
}

void UITableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
}

void UITableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
}

void UITableViewCell::prepareForReuse() {
    // The fields are written directly, so a subclass's setSelected or setHighlighted override does
    // not run. Text and image are left as they were, and whoever fills the cell again must set
    // them.
    selected_ = false;
    highlighted_ = false;
}

void UITableViewCell::layoutSubviews() {
    // Must come first: the built-in layout measures the content view, not the cell.
    contentView_->setFrame(bounds());
    layoutBuiltInContent();
}

// The built-in image and labels, where the styles put them: the image at the leading margin; the text in the
// middle of the height, or the title over the subtitle; a value1 detail at the trailing margin; a value2
// title right-aligned in a column before its detail.
void UITableViewCell::layoutBuiltInContent() {
    const CGSize size = contentView_->bounds().size;
    CGFloat x = kMargin;
    // An image view without an image takes no room, so the text starts at the margin.
    if (imageView_ != nullptr && imageView_->image() != nullptr) {
        const CGSize image = imageView_->intrinsicContentSize();
        imageView_->setFrame(CGRect(x, (size.height - image.height) / 2, image.width, image.height));
        x += image.width + kMargin;
    }
    // Room from x to the trailing margin. At 320 wide with no image it is 320 - 16 - 16 = 288; a
    // 24-wide image moves x to 56 and leaves 248. The clamp keeps a very narrow cell from giving a
    // negative width.
    const CGFloat width = std::max<CGFloat>(0, size.width - kMargin - x);
    const auto heightOf = [](const UILabel* label) {
        // A label that was never made counts as zero height, so in the subtitle style the other
        // one is centred alone.
        return label ? label->intrinsicContentSize().height : 0;
    };
    switch (style_) {
        case CellStyle::defaultStyle:
            if (textLabel_ != nullptr) {
                textLabel_->setFrame(CGRect(x, 0, width, size.height));
            }
            break;
        case CellStyle::subtitle: {
            const CGFloat title = heightOf(textLabel_.get());
            const CGFloat detail = heightOf(detailTextLabel_.get());
            // Centres the two labels as one block: heights 20 and 14 in a 44-high cell give top 5,
            // with the detail at 25.
            const CGFloat top = (size.height - title - detail) / 2;
            if (textLabel_ != nullptr) {
                textLabel_->setFrame(CGRect(x, top, width, title));
            }
            if (detailTextLabel_ != nullptr) {
                detailTextLabel_->setFrame(CGRect(x, top + title, width, detail));
            }
            break;
        }
        case CellStyle::value1:
            if (textLabel_ != nullptr) {
                textLabel_->setFrame(CGRect(x, 0, width, size.height));
            }
            if (detailTextLabel_ != nullptr) {
                // The same frame as the title; the right alignment set on creation moves the
                // detail text to the trailing side.
                detailTextLabel_->setFrame(CGRect(x, 0, width, size.height));
            }
            break;
        case CellStyle::value2: {
            const CGFloat column = std::min(kValue2TitleWidth, width);
            if (textLabel_ != nullptr) {
                textLabel_->setFrame(CGRect(x, 0, column, size.height));
            }
            if (detailTextLabel_ != nullptr) {
                // Half a margin separates the columns. With x 16 and width 288, the detail starts
                // at 16 + 90 + 8 = 114 and is 190 wide.
                const CGFloat detailX = x + column + kMargin / 2;
                detailTextLabel_->setFrame(
                    CGRect(detailX, 0, std::max<CGFloat>(0, x + width - detailX), size.height));
            }
            break;
        }
    }
}

}  // namespace vyn
