/*
 * Builds a row of picture, title and accessory text, and refills it as the table recycles it. The
 * views are created in that order because the title is placed against the picture and the
 * accessory text against the title. The picture therefore decides the height of the whole line.
 */
#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetViewType.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZDropDownTVC::ZDropDownTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setupView();
    setShowBottomSeparator(false);
}

void ZDropDownTVC::setupView() {
    createImageView();
    createTitleLabel();
    createAccessoryLabel();
}

void ZDropDownTVC::createImageView() {
    imgView_ = std::make_shared<ZImageView>();
    contentView().addSubview(imgView_);
    setTopConstraint(*imgView_, contentView(), ZConstants::Padding::k12);
    setLeadingConstraint(*imgView_, contentView(), ZConstants::Padding::k24);
    // The picture borrows its size from the large snippet view, so a change there also resizes
    // these rows.
    const CGSize size = imageSize(ZSnippetViewType::large);
    setWidthConstraint(*imgView_, size.width);
    setHeightConstraint(*imgView_, size.height);
}

void ZDropDownTVC::createTitleLabel() {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::caption);
    contentView().addSubview(titleLabel_);
    // The picture's centre lies 12 + 32 / 2 = 28 points down, which is the middle of a row 56
    // points high.
    setCenterYConstraint(*titleLabel_, *imgView_);
    setAfterView(*titleLabel_, *imgView_, ZConstants::Padding::k12);
}

void ZDropDownTVC::createAccessoryLabel() {
    accessoryLabel_ = std::make_shared<ZLabel>(ZFontType::caption);
    contentView().addSubview(accessoryLabel_);
    setCenterYConstraint(*accessoryLabel_, *titleLabel_);
    // A minimum gap: the accessory text is pinned to the trailing edge, and any spare width falls
    // between it and the title.
    setAfterViewGreaterThanEqualToConstraint(*accessoryLabel_, *titleLabel_, ZConstants::Padding::k12);
    setTrailingConstraint(*accessoryLabel_, contentView(), ZConstants::Padding::k12);
}

void ZDropDownTVC::config(const std::optional<std::string>& title, const std::optional<std::string>& imgUrl,
                          const std::optional<std::string>& accesoryText) {
    titleLabel_->setText(title);
    setImageWith(*imgView_, imgUrl, nullptr);
    accessoryLabel_->setText(accesoryText);
}

void ZDropDownTVC::prepareForReuse() {
    ZTableViewCell::prepareForReuse();
    // A recycled row still holds its last content, so it is cleared here; otherwise old text or an
    // old picture could show up in another row.
    accessoryLabel_->setText(std::nullopt);
    titleLabel_->setText(std::nullopt);
    imgView_->setImage(nullptr);
}

}  // namespace vyn
