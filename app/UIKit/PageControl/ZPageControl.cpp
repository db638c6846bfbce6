/*
 * Shows a page position as a row of equally sized dots in a horizontal stack. Construction makes
 * the empty stack, setNumberOfPages fills it, and setSelected recolours the dots held in
 * pageDots_, which match the stack's order.
 */
#include "UIKit/PageControl/ZPageControl.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"

namespace vyn {

ZPageControl::ZPageControl(const CGRect&) : ZUIView(CGRect::zero()) {
    // During construction this virtual call runs this class's version, so a subclass override is
    // not reached from here.
    setUp();
}

void ZPageControl::setUp() {
    createStackView();
}

void ZPageControl::createStackView() {
    stackView_ = std::make_shared<UIStackView>(CGRect::zero());
    stackView_->setSpacing(rawValue(ZConstants::Padding::k4));
    stackView_->setDistribution(UIStackView::Distribution::fillEqually);
    stackView_->setAlignment(UIStackView::Alignment::center);
    stackView_->setAxis(UIStackView::Axis::horizontal);
    addSubview(stackView_);
    setConstraintEqualTo(*stackView_, *this);
    setHeightConstraint(*stackView_, ZConstants::Padding::k16);
}

void ZPageControl::setNumberOfPages(int pages) {
    // The old dots leave the stack first; otherwise the new ones would be appended after them.
    removeAll(*stackView_);
    std::vector<std::shared_ptr<ZPageControlDot>> dots;
    for (int page = 0; page < pages; ++page) {
        auto dot = std::make_shared<ZPageControlDot>(CGRect::zero());
        stackView_->addArrangedSubview(dot);
        dots.push_back(std::move(dot));
    }
    pageDots_ = std::move(dots);
    setSelected(0);
}

void ZPageControl::setSelected(int index) {
    for (std::size_t position = 0; position < pageDots_.size(); ++position) {
        // Every dot is set on each call, so the earlier selection clears itself: index 1 of three
        // gives off, on, off. The sign test keeps a negative index from being matched after the
        // unsigned cast.
        pageDots_[position]->setSelectedSelected(index >= 0 && position == static_cast<std::size_t>(index));
    }
}

}  // namespace vyn
