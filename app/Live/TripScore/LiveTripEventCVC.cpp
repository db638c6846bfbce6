/*
 * Fills one snippet view that covers the whole cell. The constructor sets the fixed looks, and
 * config supplies the texts, link colour and image for an index path.
 */
#include "Live/TripScore/LiveTripEventCVC.hpp"

#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"

namespace vyn {

LiveTripEventCVC::LiveTripEventCVC(const CGRect& frame) : UICollectionViewCell(frame) {
    snippetView_ =
        std::make_shared<ZSnippetView>(ZSnippetViewType::small, ZFontType::body2, ZFontType::caption);
    contentView().addSubview(snippetView_);
    setConstraintEqualTo(*snippetView_, contentView(), 0);
    snippetView_->setLinkButtonBackgroundColor(ZBackgroundColor::clear());
    snippetView_->setTitleColor(ZColor::phantomgrey06());
}

// Each value has its own fallback: without a view model the texts are empty, the colour is the
// accent and the image is null. As these are passed on every call, a reused card is given new
// values throughout.
void LiveTripEventCVC::config(const std::shared_ptr<VYNTripScoreVM>& viewModel, const IndexPath& indexPath) {
    snippetView_->config("", viewModel ? viewModel->eventTitle(indexPath) : "", std::nullopt,
                         viewModel ? viewModel->eventSubTitle(indexPath) : "",
                         viewModel ? viewModel->eventAlertColor(indexPath) : ZLabelColor::accent(),
                         std::nullopt);
    snippetView_->setImage(viewModel ? viewModel->eventImage(indexPath) : nullptr);
}

}  // namespace vyn
