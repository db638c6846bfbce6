/*
 * Places a list next to a control, fills it from a data source and reports how the user left it.
 * The sender, data source and delegate must be set before the view loads, because the layout is
 * computed once in viewDidLoad. After that the table asks for rows through this controller, which
 * forwards to the data source. Choosing a row or tapping outside first tells the delegate, then
 * dismisses. Both partners are held weakly, so they are locked at each use, with a fallback if
 * they are gone.
 */
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"

#include <algorithm>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

namespace {

constexpr CGFloat listCornerRadius = 8;
// The row's own constraints fix no bottom edge: a 12-point top margin, the 32-point picture and as much
// again below it.
constexpr CGFloat rowHeight = 56;

}  // namespace

void ZDropDownViewController::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    setupView();
}

void ZDropDownViewController::setupView() {
    // The container comes first, since the table is added to it and pinned to its edges.
    createContainerView();
    createTableView();
    addTapGesture();
    view()->setBackgroundColor(ZBackgroundColor::clear());
}

void ZDropDownViewController::createContainerView() {
    UIView& root = *view();
    containerView_ = std::make_shared<ZUIView>();
    root.addSubview(containerView_);
    const auto source = dataSource();
    // Without a data source the list gets no height, and the side insets below use the same values
    // as the defaults in ZDropDownConfig.
    setHeightConstraint(*containerView_, source ? source->height() : 0);
    setLeadingConstraint(*containerView_, root, source ? source->leadingPadding() : ZConstants::Padding::k16);
    setTrailingConstraint(*containerView_, root,
                          source ? source->trailingPadding() : ZConstants::Padding::k32);

    // The control's top edge on the screen; a control outside any view counts as the screen's top.
    CGFloat senderY = 0;
    if (sender_ != nullptr && sender_->superview() != nullptr) {
        // A frame is expressed in its superview's coordinates, so the superview does the
        // conversion; a null target means the window.
        senderY = sender_->superview()->convert(sender_->frame().origin, nullptr).y;
    }
    const CGFloat screenHeight = UIScreen::main().bounds().size.height;
    const CGFloat gap = source ? rawValue(source->dropDownPadding()) : 0;
    // On a screen 800 points high with a gap of 16, a control at 600 gives a bottom inset of 800 -
    // 600 + 16 = 216, so the list ends at 584, 16 above the control. A control at 100 that is 44
    // high gives a top of 100 + 44 + 16 = 160. At exactly 400 the list opens below.
    if (senderY > screenHeight / 2) {
        setBottomConstraint(*containerView_, root, screenHeight - senderY + gap);
    } else {
        const CGFloat senderHeight = sender_ != nullptr ? sender_->frame().size.height : 0;
        setTopConstraint(*containerView_, root, senderY + senderHeight + gap);
    }
    containerView_->setDefaultElevation();
    addCornerRadius(*containerView_, listCornerRadius);
}

void ZDropDownViewController::createTableView() {
    tableView_ = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    containerView_->addSubview(tableView_);
    setConstraintEqualTo(*tableView_, *containerView_, 0);
    const auto self = std::static_pointer_cast<ZDropDownViewController>(shared_from_this());
    // Shares ownership with the controller while pointing at its delegate base. This relies on
    // shared_from_this, so the controller must already be owned by a shared_ptr when its view
    // loads.
    tableView_->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
    tableView_->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    tableView_->setRowHeight(rowHeight);
    // The table fills the container, so it needs the same radius, or its square corners would
    // cover the rounded ones.
    addCornerRadius(*tableView_, listCornerRadius);
    registerCell<ZDropDownTVC>(*tableView_);
}

void ZDropDownViewController::addTapGesture() {
    auto recognizer = std::make_shared<UITapGestureRecognizer>(this, &ZDropDownViewController::viewTapped);
    const auto self = std::static_pointer_cast<ZDropDownViewController>(shared_from_this());
    recognizer->setDelegate(std::shared_ptr<UIGestureRecognizerDelegate>(self, this));
    view()->addGestureRecognizer(recognizer);
}

bool ZDropDownViewController::gestureRecognizerShouldReceive(UIGestureRecognizer&, const UITouch& touch) {
    const UIView* touched = touch.view();
    // A view counts as its own descendant, so the empty part of the table is excluded as well as
    // the rows. Without this test, a tap on a row would also count as a tap outside.
    return touched != nullptr && !touched->isDescendant(tableView_.get());
}

void ZDropDownViewController::viewTapped() {
    if (const auto listener = delegate()) {
        listener->zDropDownViewControllerDidTapOutside(*this);
    }
    dismiss();
}

int ZDropDownViewController::tableViewNumberOfRowsInSection(UITableView&, int) {
    const auto source = dataSource();
    // A negative count from the data source is treated as an empty list.
    return source ? std::max(source->numberOfItems(), 0) : 0;
}

std::shared_ptr<UITableViewCell> ZDropDownViewController::tableViewCellForRowAt(UITableView&,
                                                                                const IndexPath& indexPath) {
    const auto source = dataSource();
    std::shared_ptr<ZTableViewCell> cell = source ? source->cell(indexPath, *tableView_) : nullptr;
    // The table must receive a cell for each row it asks for, so a blank one stands in when the
    // source is gone or returns null.
    return cell != nullptr ? cell : std::make_shared<ZTableViewCell>();
}

void ZDropDownViewController::tableViewDidSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (const auto listener = delegate()) {
        listener->zDropDownViewController(*this, indexPath);
    }
    dismiss();
}

void ZDropDownViewController::dismiss() {
    dismissVC(*this, true, nullptr);
}

}  // namespace vyn
