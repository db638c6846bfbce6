/*
 * Builds an overlay with a white panel in its centre that holds an animated image with a text over
 * it. Construction creates and constrains the views, and config then fills them, so it can be
 * called again to change the text. The panel has to exist before the image and the label, which
 * are both added to it.
 */
#include "UIKit/ZLoader/ZLoader.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ImageView/UIImageGif.hpp"

namespace vyn {

namespace {

constexpr const char* loaderImageName = "ZLoader";
constexpr int loaderTextLines = 3;

}  // namespace

// The frame argument is ignored: the loader starts at the zero rectangle and depends on its owner
// to size it.
ZLoader::ZLoader(const CGRect&) : ZUIView(CGRect::zero()) {
    setupView();
}

void ZLoader::config(const std::string& text) {
    loadGif(*imageView_, loaderImageName);
    label_->setText(text);
    // Panel and image are rounded alike, since the image lies against the panel's edges and square
    // corners would cover its rounded ones.
    addCornerRadiusCornerRadius(*bgView_);
    addCornerRadiusCornerRadius(*imageView_);
}

void ZLoader::setupView() {
    createBgView();
    createImageView();
    createLabel();
    setBackgroundColor(ZBackgroundColor::overlay());
}

void ZLoader::createBgView() {
    bgView_ = std::make_shared<ZUIView>();
    addSubview(bgView_);
    bgView_->setBackgroundColor(ZBackgroundColor::white());
    setCenterView(*bgView_, *this, 0);
    setSameLeadingTrailingConstraints(*bgView_, *this, ZConstants::Padding::k48);
}

void ZLoader::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    bgView_->addSubview(imageView_);
    // Clipping lets the corner radius set in config cut the picture itself.
    imageView_->setClipsToBounds(true);
    setConstraintEqualTo(*imageView_, *bgView_, 0);
    // createBgView sets no height for the panel; the image's ratio, tied to the panel, supplies
    // one.
    setWidthHeightRatio(*imageView_, ZConstants::IllustrationRatio::hero);
}

void ZLoader::createLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::primary(), ZAlignment::center);
    label_->setNumberOfLines(loaderTextLines);
    // Added after the image, so the text is drawn over it.
    bgView_->addSubview(label_);
    setTopConstraint(*label_, *bgView_, ZConstants::Padding::k8);
    setSameLeadingTrailingConstraints(*label_, *bgView_, ZConstants::Padding::k8);
}

}  // namespace vyn
