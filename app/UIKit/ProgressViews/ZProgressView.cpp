/*
 * Styles the platform's progress bar: get makes a bar and runs setup, which fixes its height,
 * applies the default colours and rounds the corners. Later progress changes are passed on with
 * animation.
 */
#include "UIKit/ProgressViews/ZProgressView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

namespace {

// Position of the fill among the bar's sublayers and subviews, counted from zero.
constexpr std::size_t fillIndex = 1;

}  // namespace

std::shared_ptr<ZProgressView> ZProgressView::get() {
    auto bar = std::make_shared<ZProgressView>(Style::bar);
    bar->setup();
    return bar;
}

void ZProgressView::setup() {
    setHeightConstraint(*this, rawValue(ZConstants::ProgressViewHeight::four));
    setBackgroundColor();
    setProgressBarColor();
    // Half the height makes fully round ends: 4 points high gives a radius of 2.
    setCornerRadius(bounds().size.height / 2);
}

void ZProgressView::setProgressValue(float progress) {
    setProgress(progress, true);
}

void ZProgressView::setBackgroundColor(const UIColor& color) {
    UIView::setBackgroundColor(color);
}

void ZProgressView::setProgressBarColor(const UIColor& color) {
    setProgressTintColor(color);
}

void ZProgressView::setCornerRadius(CGFloat radius) {
    layer()->setCornerRadius(radius);
    setClipsToBounds(true);
    const auto& sublayers = layer()->sublayers();
    // Layers and subviews are checked separately before indexing; with a single entry, 1 > 1 fails
    // and the fill step is skipped.
    if (sublayers.size() > fillIndex) {
        sublayers[fillIndex]->setCornerRadius(radius);
    }
    if (subviews().size() > fillIndex) {
        subviews()[fillIndex]->setClipsToBounds(true);
    }
}

}  // namespace vyn
