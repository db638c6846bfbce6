/*
 * Builds a row of equally wide buttons over a sliding selector view. Taps and the initial choice
 * made by config share one path: the button's touch action finds its index, selectItem recolours
 * the titles, stores the index and tells the delegate, and the selector then slides. The
 * selector's place is read from the chosen button's laid-out frame, so layout has to run before it
 * is measured. Its width depends on the number of buttons and is set again by each config.
 */
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"

#include <algorithm>
#include <utility>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

namespace {

using Padding = ZConstants::Padding;
using State = UIControl::State;

constexpr double slideDuration = 0.3;
constexpr CGFloat selectorElevation = 1;

}  // namespace

ZCustomSegmentControl::ZCustomSegmentControl(ZCustomSegmentControlType type)
    : ZUIView(CGRect::zero()), type_(type) {
    createStackView();
    createSelectorView();
    setBackgroundColor(vyn::backgroundColor(type));
    addBorder(*this, rawValue(ZConstants::StrokeWidth::one), borderColor(type));
    addCornerRadius(*this, rawValue(ZConstants::CornerRadius::eight));
    setHeightConstraint(*this, rawValue(ZConstants::SegmentControlHeight::primary));
}

void ZCustomSegmentControl::config(const std::vector<std::string>& titles, int defaultIndex) {
    removeAll(*stackView_);
    // The local keeps the replaced buttons alive until config returns, after the vector has let go
    // of them.
    const auto oldButtons = std::exchange(buttons_, {});
    createButtons(titles);
    // Needs the new buttons, since their number sets the selector's width.
    updateSelectorView();
    if (showSeparator(type_)) {
        addVerticalSeparators(*stackView_);
    }
    layoutIfNeeded();
    const int count = static_cast<int>(buttons_.size());
    if (defaultIndex >= 0 && defaultIndex < count) {
        indexSelected_ = defaultIndex;
    }
    // With index 4 selected, three new titles and a default of -1, the selection becomes 2. The
    // inner max keeps the upper bound at 0 for an empty list, because clamp requires its bounds in
    // order.
    indexSelected_ = std::clamp(indexSelected_, 0, std::max(count - 1, 0));
    if (count == 0) {
        return;
    }
    // Goes through the same action as a tap, so the title colours and the delegate are handled in
    // selectItem.
    buttons_[static_cast<std::size_t>(indexSelected_)]->sendActions(UIControl::Event::touchUpInside);
    updateSelectorViewPostion();
}

// The selector's leading constraint carries the position, so a later layout pass keeps the selector under
// the selected segment instead of sending it back to the first.
void ZCustomSegmentControl::updateSelectorViewPostion() {
    // The buttons' frames must be current before the start position is read from them.
    stackView_->layoutIfNeeded();
    // With three segments across 300 points and no separators, index 2 starts at 200 and the
    // selector at 204.
    updateLeadingConstraint(*selectorView_, selectorViewStartPostion() + rawValue(Padding::k4));
    layoutIfNeeded();
}

CGFloat ZCustomSegmentControl::selectorViewStartPostion() const {
    // Covers the empty bar, where the index is 0 and there is no button to read.
    if (indexSelected_ >= static_cast<int>(buttons_.size())) {
        return 0;
    }
    // Reading the frame rather than multiplying index by width also accounts for the space
    // separators take.
    return buttons_[static_cast<std::size_t>(indexSelected_)]->frame().origin.x;
}

void ZCustomSegmentControl::createStackView() {
    stackView_ = std::make_shared<UIStackView>();
    stackView_->setAxis(UIStackView::Axis::horizontal);
    stackView_->setDistribution(UIStackView::Distribution::fill);
    stackView_->setAlignment(UIStackView::Alignment::center);
    addSubview(stackView_);
    setConstraintEqualTo(*stackView_, *this, 0);
}

void ZCustomSegmentControl::createButtons(const std::vector<std::string>& titles) {
    for (const auto& title : titles) {
        auto button = std::make_shared<ZGhostButton>(ZFontType::button2);
        button->setTitle(title, State::normal);
        button->setTitleColor(normalButtonTitleColor(type_), State::normal);
        button->setTitleColor(selectedButtonTitleColor(type_), State::selected);
        button->addTarget(this, &ZCustomSegmentControl::buttonTapped, UIControl::Event::touchUpInside);
        buttons_.push_back(button);
        stackView_->addArrangedSubview(button);
        // The fill distribution does not make the segments equal by itself; tying each width to
        // the first button's does.
        setSameWidthConstraint(*button, *buttons_.front());
    }
}

void ZCustomSegmentControl::createSelectorView() {
    selectorView_ = std::make_shared<ZUIView>();
    addSubview(selectorView_);
    setLeadingConstraint(*selectorView_, *this, Padding::k4);
    setTopConstraint(*selectorView_, *this, Padding::k4);
    setBottomConstraint(*selectorView_, *this, Padding::k4);
    // It was added after the stack view and would otherwise cover the titles.
    sendSubviewToBack(selectorView_.get());
    selectorView_->setBackgroundColor(selectorViewColor(type_));
    addCornerRadius(*selectorView_, rawValue(ZConstants::CornerRadius::four));
    selectorView_->setElevation(selectorElevation);
}

void ZCustomSegmentControl::updateSelectorView() {
    // Handled apart because the ratio below divides by the number of buttons.
    if (buttons_.empty()) {
        setWidthRatioConstraint(*selectorView_, *this, 0, 0);
        return;
    }
    // Takes 4 points off each side of a segment: 300 points and three buttons give 100 - 8 = 92.
    setWidthRatioConstraint(*selectorView_, *this, 1.0 / static_cast<CGFloat>(buttons_.size()),
                            -rawValue(Padding::k8));
}

// The index must lie within buttons_; both the lookup in buttonTapped and the clamp in config
// ensure it.
void ZCustomSegmentControl::selectItem(int index) {
    // The selection is shown through the normal-state colour, so every title is reset before the
    // chosen one is coloured.
    for (const auto& button : buttons_) {
        button->setTitleColor(normalButtonTitleColor(type_), State::normal);
    }
    buttons_[static_cast<std::size_t>(index)]->setTitleColor(selectedButtonTitleColor(type_), State::normal);
    // Stored before the delegate is called, so selectedIndex() already gives the new value inside
    // the callback.
    indexSelected_ = index;
    if (auto receiver = delegate.lock()) {
        receiver->zSegmentContol(*this, indexSelected_);
    }
    // The block holds the control strongly, so it stays alive as long as the block does. The
    // control must therefore be owned by a shared_ptr.
    auto self = std::static_pointer_cast<ZCustomSegmentControl>(shared_from_this());
    UIView::animate(slideDuration, 0, UIViewAnimationOptions::curveEaseOut,
                    [self] { self->updateSelectorViewPostion(); });
}

void ZCustomSegmentControl::buttonTapped(ZGhostButton* button) {
    const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                    [button](const auto& candidate) { return candidate.get() == button; });
    // A button that is no longer among the current segments is ignored.
    if (found != buttons_.end()) {
        selectItem(static_cast<int>(found - buttons_.begin()));
    }
}

}  // namespace vyn
