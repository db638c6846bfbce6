/*
 * Shows a title and an image chosen by the control's state, and lays them out side by side.
 * Setters store values in maps keyed by the state's bits; refresh then reads the values for the
 * current state into the label and image view, making either one when it first has something to
 * show. Changes of state go through the same refresh. Sizing and layout work from the contents
 * refresh has put in place, together with the insets.
 */
#include "uikit/UIButton.hpp"

#include <algorithm>

namespace vyn {

namespace {

std::uint32_t key(UIControl::State state) {
    return static_cast<std::uint32_t>(state);
}

template <class T>
void store(std::map<std::uint32_t, T>& values, std::optional<T> value, UIControl::State state) {
    // An empty value erases the entry instead of storing emptiness, so a lookup falls back to
    // another state again.
    if (value) {
        values[key(state)] = std::move(*value);
    } else {
        values.erase(key(state));
    }
}

}  // namespace

UIButton::UIButton(const CGRect& frame) : UIControl(frame) {}

UIButton::UIButton(ButtonType type) : UIControl(CGRect::zero()), type_(type) {}

template <class T>
const T* UIButton::lookUp(const std::map<std::uint32_t, T>& values, State state) {
    // For selected and highlighted together the order is that pair, then selected alone, then
    // normal. Only the highlight is stripped: disabled and selected together, without a value of
    // their own, go straight to normal and not to either one alone. The pointer returned points
    // into the map and holds until that entry is erased.
    const std::uint32_t exact = key(state);
    const std::uint32_t withoutHighlight = exact & ~key(State::highlighted);
    for (std::uint32_t candidate : {exact, withoutHighlight, key(State::normal)}) {
        if (auto found = values.find(candidate); found != values.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void UIButton::setTitle(std::optional<std::string> title, State state) {
    store(titles_, std::move(title), state);
    refresh();
}

std::optional<std::string> UIButton::title(State state) const {
    const std::string* found = lookUp(titles_, state);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void UIButton::setTitleColor(std::optional<UIColor> color, State state) {
    store(titleColors_, color, state);
    refresh();
}

std::optional<UIColor> UIButton::titleColor(State state) const {
    const UIColor* found = lookUp(titleColors_, state);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

// The lookup falls back to normal first, so a colour set for normal also wins over these defaults
// in other states.
UIColor UIButton::currentTitleColor() const {
    // Without a colour of their own, system buttons take the tint and custom ones are white.
    return titleColor(state()).value_or(type_ == ButtonType::system ? tintColor() : UIColor::white());
}

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, State state) {
    store(attributedTitles_, std::move(title), state);
    refresh();
}

std::optional<NSAttributedString> UIButton::attributedTitle(State state) const {
    const NSAttributedString* found = lookUp(attributedTitles_, state);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void UIButton::setImage(std::shared_ptr<UIImage> image, State state) {
    // A null image counts as no value, so the state shows the normal image again instead of
    // nothing.
    store(images_, image != nullptr ? std::optional(std::move(image)) : std::nullopt, state);
    refresh();
}

std::shared_ptr<UIImage> UIButton::image(State state) const {
    const auto* found = lookUp(images_, state);
    return found != nullptr ? *found : nullptr;
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, State state) {
    store(backgroundImages_, image != nullptr ? std::optional(std::move(image)) : std::nullopt, state);
    // The background image has no part in the intrinsic size or in refresh, so a redraw is all
    // that is asked for.
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UIButton::backgroundImage(State state) const {
    const auto* found = lookUp(backgroundImages_, state);
    return found != nullptr ? *found : nullptr;
}

UILabel& UIButton::titleLabel() {
    if (titleLabel_ == nullptr) {
        // The member is set before refresh is called. Refresh makes a missing label through this
        // method, so the other order would recurse without end.
        titleLabel_ = std::make_shared<UILabel>();
        titleLabel_->setFont(UIFont::systemFont(15));
        addSubview(titleLabel_);
        refresh();
    }
    return *titleLabel_;
}

UIImageView& UIButton::imageView() {
    if (imageView_ == nullptr) {
        imageView_ = std::make_shared<UIImageView>();
        addSubview(imageView_);
        refresh();
    }
    return *imageView_;
}

void UIButton::refresh() {
    // With both a title and an image and no subviews yet, this runs three times, nested: the first
    // call makes the label, the second makes the image view, and the third fills in both. The
    // outer calls return at once because the innermost has done the work.
    const bool hasTitle = currentTitle().has_value() || currentAttributedTitle().has_value();
    if (titleLabel_ == nullptr && hasTitle) {
        titleLabel();  // Makes the label, which refreshes again.
        return;
    }
    if (imageView_ == nullptr && currentImage() != nullptr) {
        imageView();
        return;
    }
    if (titleLabel_ != nullptr) {
        // An attributed title wins over a plain one. Each is looked up with its own fallback, so
        // an attributed title set for normal also hides a plain title set just for highlighted.
        // The title colour is applied to plain titles only.
        if (auto attributed = currentAttributedTitle()) {
            titleLabel_->setAttributedText(std::move(attributed));
        } else {
            titleLabel_->setText(currentTitle());
            titleLabel_->setTextColor(currentTitleColor());
        }
        // Once made, the subviews stay and are hidden when the current state has nothing for them,
        // so references handed out by titleLabel and imageView remain good.
        titleLabel_->setHidden(!hasTitle);
    }
    if (imageView_ != nullptr) {
        imageView_->setImage(currentImage());
        imageView_->setHidden(currentImage() == nullptr);
    }
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::stateDidChange() {
    refresh();
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
    if (contentEdgeInsets_ == insets) {
        return;
    }
    contentEdgeInsets_ = insets;
    // Content insets are part of the intrinsic size, so it has to be measured again. Title and
    // image insets only move the finished frames, and their setters ask for layout alone.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
    if (titleEdgeInsets_ == insets) {
        return;
    }
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
    if (imageEdgeInsets_ == insets) {
        return;
    }
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

CGSize UIButton::intrinsicContentSize() const {
    CGSize title{0, 0};
    if (titleLabel_ != nullptr && !titleLabel_->isHidden()) {
        title = titleLabel_->intrinsicContentSize();
    }
    CGSize image{0, 0};
    if (auto current = currentImage()) {
        image = current->size();
    }
    // Widths add up and the taller part sets the height. Side insets of 10, an image 20 by 20 and
    // a title 50 by 18 give a width of 10 + 20 + 50 + 10 = 90 and a height of 20 plus the top and
    // bottom insets.
    return {contentEdgeInsets_.left + image.width + title.width + contentEdgeInsets_.right,
            contentEdgeInsets_.top + std::max(image.height, title.height) + contentEdgeInsets_.bottom};
}

// Image then title, side by side, placed in the content area by the content alignments.
void UIButton::layoutSubviews() {
    const CGRect content = contentEdgeInsets_.inset(bounds());
    const CGSize image = currentImage() != nullptr ? currentImage()->size() : CGSize{0, 0};
    CGSize title = titleLabel_ != nullptr ? titleLabel_->intrinsicContentSize() : CGSize{0, 0};
    // The image keeps its full width and the title takes what is left. In a content width of 100,
    // an image of 30 cuts a title of 90 down to 70. The inner maximum keeps the title's width from
    // going negative when the image alone is wider than the content.
    title.width = std::min(title.width, std::max(0.0, content.size.width - image.width));
    const CGFloat total = image.width + title.width;
    CGFloat x = content.minX();
    switch (contentHorizontalAlignment()) {
        case ContentHorizontalAlignment::center:
        case ContentHorizontalAlignment::fill:
            // Fill is placed like center. With a content width of 200 and a total of 100, x moves
            // in by 50.
            x += (content.size.width - total) / 2;
            break;
        case ContentHorizontalAlignment::right:
        case ContentHorizontalAlignment::trailing:
            x += content.size.width - total;
            break;
        case ContentHorizontalAlignment::left:
        case ContentHorizontalAlignment::leading:
            break;
    }
    const auto verticalPosition = [&](CGFloat height) {
        switch (contentVerticalAlignment()) {
            case ContentVerticalAlignment::top:
                return content.minY();
            case ContentVerticalAlignment::bottom:
                return content.maxY() - height;
            default:
                // Image and title are each centred by their own height: in a content height of 44,
                // a part 20 high starts 12 below the top.
                return content.minY() + (content.size.height - height) / 2;
        }
    };
    if (imageView_ != nullptr) {
        // The insets are applied to the finished frame, so moving the image does not move the
        // title, and the other way round.
        imageView_->setFrame(
            imageEdgeInsets_.inset(CGRect(x, verticalPosition(image.height), image.width, image.height)));
    }
    if (titleLabel_ != nullptr) {
        titleLabel_->setFrame(titleEdgeInsets_.inset(
            CGRect(x + image.width, verticalPosition(title.height), title.width, title.height)));
    }
}

}  // namespace vyn
