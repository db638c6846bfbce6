/*
 * Shows an image or icon beside a column of title, subtitle, tag and link, where the last three
 * rows come and go with the data. Construction builds all the views; the public config overloads
 * set the title and pass the rest to a shared one, which loads the image and lets placeRow add or
 * remove each optional row. prepareForReuse empties the texts and takes the optional rows out
 * again, so a reused view starts with the title row alone. Link taps go to a weakly held delegate.
 */
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"

#include "Extensions.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "foundation/Bundle.hpp"

namespace vyn {

ZSnippetView::ZSnippetView(ZSnippetViewType type, ZFontType titleFont, ZFontType subtitleFont)
    : ZUIView(CGRect::zero()) {
    setupViews(type, titleFont, subtitleFont);
}

void ZSnippetView::setupViews(ZSnippetViewType type, ZFontType titleFont, ZFontType subtitleFont) {
    // The image comes first because the icon and the column are constrained to it, and the column
    // must exist before rows are added to it.
    createImageView(type);
    createIconLabel();
    createStackView(type);
    createTitleView(titleFont);
    createSubTitleView(subtitleFont);
    createTagLabel();
    createLinkButton();
    // Keeps the view at least as tall as its image when the text is short; longer text can still
    // stretch it.
    auto minimumHeight = heightAnchor().constraintGreaterThanOrEqualToConstant(imageSize(type).height);
    minimumHeight->setActive(true);
}

void ZSnippetView::createImageView(ZSnippetViewType type) {
    imageView_ = std::make_shared<ZImageView>();
    addSubview(imageView_);
    setLeadingConstraint(*imageView_, *this, 0);
    setWidthConstraint(*imageView_, imageSize(type).width);
    setHeightConstraint(*imageView_, imageSize(type).height);
    setCenterYConstraint(*imageView_, *this);
}

void ZSnippetView::createIconLabel() {
    iconLabel_ = std::make_shared<ZIconLabel>();
    // Hidden until setIcon is called; the label covers exactly the image's area, so the icon takes
    // the image's place on screen.
    zHide(*iconLabel_);
    addSubview(iconLabel_);
    setConstraintEqualTo(*iconLabel_, *imageView_, 0);
}

void ZSnippetView::createStackView(ZSnippetViewType type) {
    verticalStackView_ = std::make_shared<UIStackView>();
    verticalStackView_->setDistribution(UIStackView::Distribution::fill);
    verticalStackView_->setAlignment(UIStackView::Alignment::leading);
    verticalStackView_->setAxis(UIStackView::Axis::vertical);
    addSubview(verticalStackView_);
    setAfterView(*verticalStackView_, *imageView_, paddingAfterImageView(type));
    // The image is centred in the view and the column on the image, so with its bottom also pinned
    // the column spans the view's full height. With a 40-point image and 60 points of text the
    // view becomes 60 high and the image sits in the middle.
    setCenterYConstraint(*verticalStackView_, *imageView_);
    setTrailingConstraint(*verticalStackView_, *this, 0);
    setBottomConstraint(*verticalStackView_, *this, 0);
}

void ZSnippetView::createTitleView(ZFontType titleFont) {
    titleLabel_ = std::make_shared<ZLabel>(titleFont, ZLabelColor::primary(), ZAlignment::natural);
    // Zero means no line limit, so a long title wraps and makes the view taller.
    titleLabel_->setNumberOfLines(0);
    verticalStackView_->addArrangedSubview(titleLabel_);
}

void ZSnippetView::createSubTitleView(ZFontType subtitleFont) {
    subTitleLabel_ = std::make_shared<ZLabel>(subtitleFont, ZLabelColor::inactive(), ZAlignment::natural);
    subTitleLabel_->setNumberOfLines(0);
    verticalStackView_->addArrangedSubview(subTitleLabel_);
}

void ZSnippetView::createTagLabel() {
    tagLabel_ = std::make_shared<ZLabel>(ZFontType::overline, ZLabelColor::accent(), ZAlignment::natural);
    verticalStackView_->addArrangedSubview(tagLabel_);
}

void ZSnippetView::createLinkButton() {
    linkButton_ = std::make_shared<ZLinkButton>(ZLinkButtonType::link);
    verticalStackView_->addArrangedSubview(linkButton_);
    linkButton_->addTarget(this, &ZSnippetView::linkButtonTapped, UIControl::Event::touchUpInside);
}

void ZSnippetView::config(const std::string& imageUrl, const std::string& title,
                          const std::optional<std::string>& subtitle,
                          const std::optional<std::string>& linkText, const UIColor& linkColor,
                          const std::optional<std::string>& tagText) {
    // The title is set here because the shared overload leaves it untouched.
    titleLabel_->setText(title);
    config(imageUrl, subtitle, linkText, linkColor, tagText);
}

void ZSnippetView::config(const std::string& imageUrl, const NSMutableAttributedString& attributedTitle,
                          const std::optional<std::string>& subtitle,
                          const std::optional<std::string>& linkText,
                          const std::optional<std::string>& tagText) {
    titleLabel_->setAttributedText(attributedTitle);
    // This overload takes no link colour, so links get the accent colour.
    config(imageUrl, subtitle, linkText, ZLabelColor::accent(), tagText);
}

void ZSnippetView::config(const std::string& imageUrl, const std::optional<std::string>& subtitle,
                          const std::optional<std::string>& linkText, const UIColor& linkColor,
                          const std::optional<std::string>& tagText) {
    setImageWith(*imageView_, imageUrl, nullptr);
    // Rows are added and removed here, and an animation already in progress around the call would
    // otherwise animate those changes.
    UIView::performWithoutAnimation([&] {
        // Keep the calls in this order: a row that is put back goes to the end of the column, so
        // subtitle, tag and link are placed from top to bottom.
        placeRow(subTitleLabel_, hasValue(subtitle), ZConstants::Padding::k2);
        if (hasValue(subtitle)) {
            subTitleLabel_->setText(subtitle);
        }
        placeRow(tagLabel_, hasValue(tagText), ZConstants::Padding::k2);
        if (hasValue(tagText)) {
            tagLabel_->setText(tagText);
        }
        placeRow(linkButton_, hasValue(linkText), ZConstants::Padding::k8);
        if (hasValue(linkText)) {
            linkButton_->setAttributedText(linkText, linkColor);
        }
    });
}

void ZSnippetView::placeRow(const std::shared_ptr<UIView>& row, bool shown, ZConstants::Padding gap) {
    auto& column = *verticalStackView_;
    if (!shown) {
        // The gap belongs to the row's position in the column, so it is cleared while the row is
        // still there. The member pointer keeps the removed row alive for later use.
        removeSpacingBefore(column, *row);
        removeFromStack(*row);
        return;
    }
    column.addArrangedSubview(row);
    // The row has to be in the column first, since the gap is set relative to the row before it.
    addSpacingBefore(column, rawValue(gap), *row);
    zShow(*row);
}

void ZSnippetView::setTitleColor(const UIColor& color) {
    titleLabel_->setTextColor(color);
}

void ZSnippetView::setSubTitleColor(const UIColor& color) {
    subTitleLabel_->setTextColor(color);
}

void ZSnippetView::setImageBackgroundColor(const UIColor& color) {
    imageView_->setBackgroundColor(color);
}

void ZSnippetView::setImage(const std::string& name) {
    setImage(UIImage::named(name, Bundle::main()));
}

void ZSnippetView::setImage(std::shared_ptr<UIImage> image) {
    imageView_->setImage(std::move(image));
}

void ZSnippetView::setIcon(ZIcon icon, const UIColor& color) {
    iconLabel_->setIconText(icon);
    iconLabel_->setIconColor(color);
    zShow(*iconLabel_);
}

void ZSnippetView::configLabels(ZFontType titleFont, ZFontType subtitleFont, const UIColor& titleColor,
                                const UIColor& subtitleColor) {
    titleLabel_->config(titleFont, titleColor, ZAlignment::natural);
    subTitleLabel_->config(subtitleFont, subtitleColor, ZAlignment::natural);
}

void ZSnippetView::setLinkButtonBackgroundColor(const UIColor& color) {
    linkButton_->setBackgroundColor(color);
}

void ZSnippetView::linkButtonTapped() {
    // If no delegate is set, or it has been destroyed, the tap does nothing.
    if (const auto delegate = delegate_.lock()) {
        delegate->linkButtonTapped(*this);
    }
}

void ZSnippetView::removeImageSizeAndPadding() {
    setWidthConstraint(*imageView_, ZConstants::Padding::k0);
    setHeightConstraint(*imageView_, ZConstants::Padding::k0);
    // Closes the gap that createStackView left after the image, so the text begins at the leading
    // edge. The minimum height from setupViews is not changed, and prepareForReuse does not
    // restore the image size.
    updateLeadingConstraint(*verticalStackView_, ZConstants::Padding::k0);
}

void ZSnippetView::prepareForReuse() {
    imageView_->setImage(nullptr);
    // The qualified name calls UILabel's own setter directly, bypassing any override in the icon
    // label.
    iconLabel_->UILabel::setAttributedText(std::nullopt);
    titleLabel_->setText(std::nullopt);
    subTitleLabel_->setText(std::nullopt);
    tagLabel_->setText(std::nullopt);
    linkButton_->setAttributedText(std::nullopt, ZLabelColor::accent());
    // The title stays in the column because every layout of this view has one; colours and fonts
    // also keep their last values, so callers that vary them must set them again.
    UIView::performWithoutAnimation([&] {
        placeRow(subTitleLabel_, false, ZConstants::Padding::k2);
        placeRow(tagLabel_, false, ZConstants::Padding::k2);
        placeRow(linkButton_, false, ZConstants::Padding::k8);
    });
}

void ZSnippetView::layoutSubviews() {
    ZUIView::layoutSubviews();
    // Applied after the base class's layout and repeated on each pass, so the rounding is renewed
    // whenever the view is laid out.
    addCornerRadiusCornerRadius(*imageView_);
}

}  // namespace vyn
