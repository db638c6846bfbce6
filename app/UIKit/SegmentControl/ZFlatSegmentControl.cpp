/*
 * Builds a row of tab labels and keeps one of them selected. The constructor makes the stack view
 * that config later empties and refills, while a vector of labels in the same order turns a tapped
 * view into an index. Both config and taps end in one selection step, which restyles the labels,
 * stores the index and then calls the weakly held delegate.
 */
#include "UIKit/SegmentControl/ZFlatSegmentControl.hpp"

#include <algorithm>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"

namespace vyn {

ZFlatSegmentControl::ZFlatSegmentControl() : ZUIView(CGRect::zero()) {
    createStackView();
}

void ZFlatSegmentControl::config(const std::vector<std::string>& titles, int defaultIndex) {
    // Iterates over a copy, since removing a view changes the stack's own list.
    for (const auto& view : std::vector(stackView_->arrangedSubviews())) {
        removeFromStack(*view);
    }
    labels_.clear();
    createLabels(titles);
    const int count = static_cast<int>(labels_.size());
    if (defaultIndex >= 0 && defaultIndex < count) {
        indexSelected_ = defaultIndex;
    }
    // Pulls in an index kept from a longer strip: with 2 kept and two new titles, clamp(2, 0, 1)
    // gives 1. With no titles the upper bound is max(-1, 0) = 0, because std::clamp needs a low
    // bound no greater than the high one.
    indexSelected_ = std::clamp(indexSelected_, 0, std::max(count - 1, 0));
    if (count > 0) {
        selectItem(indexSelected_);
    }
}

void ZFlatSegmentControl::labelViewTapped(UITapGestureRecognizer* sender) {
    // A null sender gives a null view, which matches no label, so the tap is ignored.
    const UIView* tapped = sender ? sender->view() : nullptr;
    const auto found = std::find_if(labels_.begin(), labels_.end(),
                                    [tapped](const auto& label) { return label.get() == tapped; });
    if (found != labels_.end()) {
        selectItem(static_cast<int>(found - labels_.begin()));
    }
}

void ZFlatSegmentControl::createStackView() {
    stackView_ = std::make_shared<UIStackView>();
    stackView_->setAxis(UIStackView::Axis::horizontal);
    stackView_->setDistribution(UIStackView::Distribution::fillEqually);
    stackView_->setSpacing(rawValue(ZConstants::Padding::k24));
    addSubview(stackView_);
    setConstraintEqualTo(*stackView_, *this, 0);
}

void ZFlatSegmentControl::createLabels(const std::vector<std::string>& titles) {
    for (const auto& title : titles) {
        auto label = std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::dotted);
        label->setText(title);
        label->addGestureRecognizer(
            std::make_shared<UITapGestureRecognizer>(this, &ZFlatSegmentControl::labelViewTapped));
        labels_.push_back(label);
        stackView_->addArrangedSubview(label);
    }
}

// Needs an index within labels_; config skips the call for an empty strip and a tap passes the
// position it found.
void ZFlatSegmentControl::selectItem(int index) {
    for (const auto& label : labels_) {
        label->setStyle(ZUnderlineLabelType::dotted);
    }
    labels_[static_cast<std::size_t>(index)]->setStyle(ZUnderlineLabelType::solid);
    indexSelected_ = index;
    // The index is stored by now, so a delegate that reads selectedIndex() gets the new tab.
    if (auto receiver = delegate.lock()) {
        receiver->zFlatSegmentContol(*this, indexSelected_);
    }
}

}  // namespace vyn
