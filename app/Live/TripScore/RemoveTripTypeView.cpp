/*
 * Lets the user pick a reason from a table and then sends the removal of one trip. The constructor
 * builds the views, and the table is bound on the first move into a superview. A row tap and a
 * radio tap meet in chooseRow, which stores the index in the view model, where cancelTrip reads it
 * back. When the answer comes, the button is enabled again, a refresh is posted on success, and
 * the result is presented last. The requestRunning_ flag keeps a second request from starting
 * meanwhile.
 */
#include "Live/TripScore/RemoveTripTypeView.hpp"

#include "Extensions.hpp"
#include "Live/TripScore/RemoveTripFooter.hpp"
#include "Live/TripScore/RemoveTripHeader.hpp"
#include "Live/TripScore/RemoveTripTypeCell.hpp"
#include "Live/TripScore/VYNEditStatusView.hpp"
#include "Live/TripScore/VYNTripScoreController.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "Live/VYNHomeScreenVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn {

namespace {

// Room the sheet leaves above itself on the screen.
constexpr CGFloat sheetTopRoom = 200;

}  // namespace

RemoveTripTypeView::RemoveTripTypeView()
    : error_(ZError::default_()), viewModel_(std::make_shared<VYNHomeScreenVM>()) {
    setupView();
}

void RemoveTripTypeView::setupView() {
    tableView_ = std::make_shared<ZTableView>();
    footerView_ = std::make_shared<RemoveTripFooter>();
    // The target is the plain this, as shared_from_this cannot be used while the constructor is
    // still running.
    footerView_->button()->addTarget(this, &RemoveTripTypeView::cancelTrip, UIControl::Event::touchUpInside);
    addSubview(footerView_);
    addSubview(tableView_);
    setLeadingConstraint(*tableView_, *this, 0);
    setTrailingConstraint(*tableView_, *this, 0);
    setTopConstraint(*tableView_, *this, 0);
    setAboveView(*tableView_, *footerView_, 0);
    setLeadingConstraint(*footerView_, *this, 0);
    setTrailingConstraint(*footerView_, *this, 0);
    setBottomConstraint(*footerView_, *this, 0);
    // The screen height is read once, at construction. On an 800-point screen the sheet is 600
    // high; the footer takes 80 of that and the table gets the other 520.
    setHeightConstraint(*this, screenHeight() - sheetTopRoom);
}

// The table needs this view shared, which it is only once it has been placed.
void RemoveTripTypeView::didMoveToSuperview() {
    ZUIView::didMoveToSuperview();
    bindTableView();
}

void RemoveTripTypeView::bindTableView() {
    // The view can be moved to another superview later, and an existing data source shows that the
    // table is already bound.
    if (tableView_->dataSource() != nullptr) {
        return;
    }
    const auto self = std::static_pointer_cast<RemoveTripTypeView>(shared_from_this());
    // The aliasing constructor gives a pointer that shares ownership with self but points at the
    // data source base of this object.
    tableView_->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    tableView_->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
}

int RemoveTripTypeView::tableViewNumberOfRowsInSection(UITableView& /*tableView*/, int /*section*/) {
    return static_cast<int>(viewModel_->reasons().size());
}

// Cells are made anew for every row shown; one of the chosen reason shows its radio selected.
std::shared_ptr<UITableViewCell> RemoveTripTypeView::tableViewCellForRowAt(UITableView& /*tableView*/,
                                                                           const IndexPath& indexPath) {
    const auto reasons = viewModel_->reasons();
    // The row must lie within the current reasons, since at() throws for an index past the end.
    auto cell = std::make_shared<RemoveTripTypeCell>(
        reasons.at(static_cast<std::size_t>(indexPath.row))->description());
    cell->contentView().setUserInteractionEnabled(false);
    std::weak_ptr<RemoveTripTypeView> weakSelf =
        std::static_pointer_cast<RemoveTripTypeView>(shared_from_this());
    // The row is copied because indexPath is a reference that may not outlive this call. The view
    // is captured weakly, as a strong capture would let a cell keep alive the view that owns its
    // table.
    cell->setRadioTapped([weakSelf, row = indexPath.row] {
        if (const auto self = weakSelf.lock()) {
            self->chooseRow(row);
        }
    });
    // An empty selected index compares unequal to any row, so before the first choice no radio is
    // selected.
    if (viewModel_->removalListSelectedIndex == indexPath.row) {
        cell->selectCell();
    }
    return cell;
}

std::shared_ptr<UIView> RemoveTripTypeView::tableViewViewForHeaderInSection(UITableView& /*tableView*/,
                                                                            int /*section*/) {
    return std::make_shared<RemoveTripHeader>();
}

CGFloat RemoveTripTypeView::tableViewHeightForRowAt(UITableView& /*tableView*/,
                                                    const IndexPath& /*indexPath*/) {
    return rowHeight;
}

void RemoveTripTypeView::tableViewDidSelectRowAt(UITableView& /*tableView*/, const IndexPath& indexPath) {
    chooseRow(indexPath.row);
}

void RemoveTripTypeView::chooseRow(int row) {
    // During a request the new choice is still recorded, but the button stays disabled; the
    // request keeps the reason it was started with.
    if (!requestRunning_) {
        footerView_->enableButton();
    }
    // The index is the lasting record of the choice: a row scrolled into view later gets its radio
    // state from it in tableViewCellForRowAt.
    viewModel_->removalListSelectedIndex = row;
    unselectAll();
    // The row may have no cell at the moment, for example when it is scrolled out of view; the
    // cast then yields null and nothing needs marking.
    if (auto cell =
            std::dynamic_pointer_cast<RemoveTripTypeCell>(tableView_->cellForRow(IndexPath(row, 0)))) {
        cell->selectCell();
    }
}

// Clears the look of the visible cells and leaves the stored index alone, so the choice itself
// survives this call.
void RemoveTripTypeView::unselectAll() {
    for (const auto& cell : tableView_->visibleCells()) {
        if (const auto reasonCell = std::dynamic_pointer_cast<RemoveTripTypeCell>(cell)) {
            reasonCell->unselectCell();
        }
    }
}

// An explicit tripId wins over the view model's last trip. If a link in the chain of view model,
// score, info and id is missing, the result is an empty string.
std::string RemoveTripTypeView::tripToRemove() const {
    if (tripId) {
        return *tripId;
    }
    const auto tripScore = tripScoreVM ? tripScoreVM->tripScore() : nullptr;
    const auto tripInfo = tripScore ? tripScore->tripInfo() : nullptr;
    return tripInfo ? tripInfo->id().value_or("") : "";
}

void RemoveTripTypeView::cancelTrip() {
    const auto index = viewModel_->removalListSelectedIndex;
    const auto reasons = viewModel_->reasons();
    // The index must be known to be set before it is dereferenced. With seven reasons 0 to 6 pass,
    // while 7 returns without sending anything.
    if (requestRunning_ || !index || *index < 0 || static_cast<std::size_t>(*index) >= reasons.size()) {
        return;
    }
    requestRunning_ = true;
    footerView_->disableButton();
    // The callback holds this strong pointer, so the sheet outlives its own dismissal until the
    // answer arrives and the refresh can still be posted.
    const auto self = std::static_pointer_cast<RemoveTripTypeView>(shared_from_this());
    viewModel_->cancelTrip(tripToRemove(), reasons[static_cast<std::size_t>(*index)],
                           [self](const std::shared_ptr<VynCoreVYNError>& error) {
                               // Both outcomes clear the flag and enable the button, so a failed
                               // removal can be tried again with the same choice.
                               self->requestRunning_ = false;
                               self->footerView_->enableButton();
                               if (!error) {
                                   self->postRefresh();
                               }
                               self->presentResult(error);
                           });
}

void RemoveTripTypeView::postRefresh() const {
    NotificationCenter::defaultCenter().post(tripId ? tripListRefresh : homeScreenRefresh);
}

// The presenter first dismisses what it shows (this sheet among others), then shows the result.
void RemoveTripTypeView::presentResult(const std::shared_ptr<VynCoreVYNError>& error) {
    auto result = std::make_shared<VYNEditStatusView>(error == nullptr, error ? error->msg() : std::nullopt);
    // The block captures the weak list pointer and the result but not this view, so it does not
    // depend on the sheet still existing when it runs.
    DispatchQueue::main()->async([pastTripVC = pastTripVC, result] {
        std::shared_ptr<UIViewController> presenter = pastTripVC.lock();
        if (!presenter) {
            presenter = VYNTripScoreController::instance().lock();
        }
        // With neither presenter alive the result is dropped without being shown.
        if (presenter) {
            presentViewController(*presenter, ZSheetViewController::create(ZSheetType::normal, result),
                                  UIViewController::ModalPresentationStyle::overFullScreen, true);
        }
    });
}

}  // namespace vyn
