/*
 * Builds the alert row once in the constructor, and config then only changes its contents. The
 * views nest as content view, white container, then snippet and severity label, and each is added
 * to its parent before it is constrained, since constraints need a common ancestor. Icon and
 * severity colour are chosen by the two helpers from the alert's type and severity.
 */
#include "Trip/Cells/VYNAlertTVC.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "vyncore/VynCoreVYNAlertsVO.hpp"

namespace vyn {
namespace {

// Compares pointers, not contents, so a type matches only when it is the very object its accessor
// returns. A null or unlisted type gives nullptr.
std::shared_ptr<UIImage> icon(const std::shared_ptr<VynCoreVYNTripAlertType>& type) {
    if (type == VynCoreVYNTripAlertType::rapidacc()) {
        return ImageConfig::rapidAccPrimary();
    }
    if (type == VynCoreVYNTripAlertType::overspeeding()) {
        return ImageConfig::speedLimitPrimary();
    }
    if (type == VynCoreVYNTripAlertType::hardbraking()) {
        return ImageConfig::brakesPrimary();
    }
    return nullptr;
}

// Matches by name, and the same name is the text config shows. Whatever is neither high nor low
// falls through to yellow, a missing severity included.
UIColor severityColor(const std::string& name) {
    if (name == VynCoreVYNTripAlertSeverity::high()->name()) {
        return ZColor::firered07();
    }
    if (name == VynCoreVYNTripAlertSeverity::low()->name()) {
        return ZColor::evergreen06();
    }
    return ZColor::sunriseyellow05();
}

}  // namespace

VYNAlertTVC::VYNAlertTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setupViews();
}

void VYNAlertTVC::setupViews() {
    contentView().setBackgroundColor(ZBackgroundColor::primary());
    containerView_ = std::make_shared<ZUIView>();
    containerView_->setBackgroundColor(ZBackgroundColor::white());
    contentView().addSubview(containerView_);
    setLeadingConstraint(*containerView_, contentView(), ZConstants::Padding::k16);
    setTrailingConstraint(*containerView_, contentView(), ZConstants::Padding::k16);
    // No padding above or below, unlike the sides, so the containers of neighbouring rows meet and
    // read as one strip.
    setTopConstraint(*containerView_, contentView());
    setBottomConstraint(*containerView_, contentView());

    snippetView_ =
        std::make_shared<ZSnippetView>(ZSnippetViewType::small, ZFontType::caption, ZFontType::body2);
    containerView_->addSubview(snippetView_);
    setLeadingConstraint(*snippetView_, *containerView_, ZConstants::Padding::k8);
    setTopConstraint(*snippetView_, *containerView_, ZConstants::Padding::k16);
    // Pinning the snippet at top and bottom ties the container's height to it: snippet height plus
    // 16 on each side.
    setBottomConstraint(*snippetView_, *containerView_, ZConstants::Padding::k16);

    severityLabel_ = std::make_shared<ZLabel>(ZFontType::button1);
    containerView_->addSubview(severityLabel_);
    setTrailingConstraint(*severityLabel_, *containerView_, ZConstants::Padding::k8);
    setCenterYConstraint(*severityLabel_, *snippetView_);
    // Keeps the label behind the snippet's trailing end, so a long title and the severity do not
    // overlap.
    setAfterView(*severityLabel_, *snippetView_);
    setShowBottomSeparator(false);
}

void VYNAlertTVC::config(const VynCoreVYNAlertsVO& data, const IndexPath& indexPath) {
    this->indexPath = indexPath;
    snippetView_->config("", data.title().value_or(""), data.subTitle());
    if (const auto image = icon(data.type())) {
        snippetView_->setImage(image);
    }
    // An alert without a severity leaves the label empty, so the yellow it gets is not seen.
    const std::string name = data.severity() ? data.severity()->name() : "";
    severityLabel_->setTextColor(severityColor(name));
    severityLabel_->setText(name);
}

}  // namespace vyn
