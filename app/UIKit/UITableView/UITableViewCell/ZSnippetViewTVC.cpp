/*
 * Places one snippet in the cell's content view and turns taps on it into delegate calls. The
 * public constructor passes the large configuration to the protected one, which subclasses call
 * with their own, so building does not depend on the virtual getter. Every config overload stores
 * the index path and fills the snippet; a later tap reports that stored path.
 */
#include "UIKit/UITableView/UITableViewCell/ZSnippetViewTVC.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

namespace {

constexpr ZSnippetViewTVC::Configuration kLarge{ZSnippetViewType::large, ZFontType::body2, ZFontType::body2};

}  // namespace

ZSnippetViewTVC::ZSnippetViewTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZSnippetViewTVC(kLarge, style, std::move(reuseIdentifier)) {}

ZSnippetViewTVC::ZSnippetViewTVC(const Configuration& configuration, CellStyle style,
                                 std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setupView(configuration);
}

ZSnippetViewTVC::Configuration ZSnippetViewTVC::snippetViewConfiguration() const {
    return kLarge;
}

void ZSnippetViewTVC::setupView(const Configuration& configuration) {
    snippetView_ = std::make_shared<ZSnippetView>(configuration.type, configuration.titleFont,
                                                  configuration.subtitleFont);
    contentView().addSubview(snippetView_);
    setSameLeadingTrailingConstraints(*snippetView_, contentView(), ZConstants::Padding::k16);
    setTopConstraint(*snippetView_, contentView(), ZConstants::Padding::k12);
    // The base constructor has already created the hairline, so the snippet can be pinned above
    // it. Together with the top constraint this ties the row's height to the snippet's.
    setAboveView(*snippetView_, bottomSeparator(), ZConstants::Padding::k12);
    snippetView_->setFeedbackType(ZFeedbackType::subviewAlpha);
    snippetView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &ZSnippetViewTVC::snippetViewTapped));
    snippetView_->setUserInteractionEnabled(true);
}

void ZSnippetViewTVC::config(std::shared_ptr<UIImage> image, const std::string& title,
                             const std::optional<std::string>& subtitle,
                             const std::optional<std::string>& linkText, const IndexPath& indexPath) {
    this->indexPath = indexPath;
    snippetView_->config("", title, subtitle, linkText);
    // The image goes in last, after config has dealt with its own picture argument; the icon
    // overload keeps the same order.
    snippetView_->setImage(std::move(image));
}

void ZSnippetViewTVC::config(ZIcon icon, const std::string& title, const std::optional<std::string>& subTitle,
                             const std::optional<std::string>& linkText, const IndexPath& indexPath) {
    this->indexPath = indexPath;
    snippetView_->config("", title, subTitle, linkText);
    snippetView_->setIcon(icon);
}

void ZSnippetViewTVC::config(const std::string& imageUrl, const std::string& title,
                             const std::optional<std::string>& subTitle, const IndexPath& indexPath) {
    this->indexPath = indexPath;
    // This overload has no link text to pass, so the snippet's own default applies.
    snippetView_->config(imageUrl, title, subTitle);
}

// A cell never configured stands for no row, so there is nothing to report.
void ZSnippetViewTVC::snippetViewTapped() {
    // Locking the weak pointer keeps the delegate alive during the call; if it is already gone,
    // the tap does nothing.
    auto target = delegate();
    if (target != nullptr && indexPath) {
        target->didTap(*this, *indexPath);
    }
}

void ZSnippetViewTVC::prepareForReuse() {
    ZTableViewCell::prepareForReuse();
    // The stored index path and the delegate stay as they are; the next config call replaces the
    // path.
    snippetView_->prepareForReuse();
}

}  // namespace vyn
