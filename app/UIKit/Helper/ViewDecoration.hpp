#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/BundleExtensions.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CALayer.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIBezierPath.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UINib.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// The shape of the hole setMask cuts.
enum class MaskShape { rect, oval };

// A row's place in a vertical group of rows; rows followed by another row show a separator.
enum class ZBorderType { first, last, middle, single };
bool showSeparator(ZBorderType type);

// Layer names by which decorations are found again.
inline constexpr const char* cornerRadiusMaskName = "ZCornerRadiusMask";
inline constexpr const char* cornerRadiusWithBorderName = "ZCornerRadiusWithBorder";
inline constexpr const char* dottedLineName = "dottedLine";

// The first top-level object of the resource bundle's interface file named after `View`; nullptr when the
// bundle or the file is missing, the file holds no object, or the first one is of another class.
template <class View>
std::shared_ptr<View> loadFromNib() {
    const auto bundle = getResourceBundle();
    const auto nib = bundle ? UINib::make(unqualifiedTypeName(typeid(View)), *bundle) : nullptr;
    if (nib == nullptr) {
        return nullptr;
    }
    const auto objects = nib->instantiate();
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<View>(objects.front());
}

// The layer's border; no colour means the primary separator colour.
void addBorder(UIView& view, CGFloat width, std::optional<UIColor> color);
void addCornerRadius(UIView& view, CGFloat radius);
void addCornerRadiusCornerRadius(UIView& view, CGFloat cornerRadius = 4);
// A new mask rounding only `corners` (UIRectCorner bits).
void addCornerRadius(UIView& view, unsigned corners, CGFloat radius);
// Cuts a hole (the rectangle rounded by `cornerRadius`, or the oval inside it) out of the view.
void setMask(UIView& view, const CGRect& rect, MaskShape maskShape, CGFloat cornerRadius);
// A snapshot of the view's layer over its bounds.
std::shared_ptr<UIImage> image(UIView& view);
// The border and corner mask of a row at that place in its group; calling again replaces them.
void addRoundedCornerWithBorder(UIView& view,
                                ZConstants::CornerRadius cornerRadius = ZConstants::CornerRadius::four,
                                ZConstants::Separator borderWidth = ZConstants::Separator::one,
                                ZBorderType type = ZBorderType::first);
// Sizes the gradient to the view, adds it and sweeps its highlight across every 0.9 s until removed.
void addShimmerLayer(UIView& view, const std::shared_ptr<CAGradientLayer>& gradientLayer);
// Removes the shimmer layers of the view's direct subviews (not of the view itself, nor deeper).
void removeShimmerLayer(UIView& view);
NSTextAlignment getScriptAlignment(NSTextAlignment alignment);
// The colour of the pixel at `point` (premultiplied, as drawn); an unpainted point is transparent black.
UIColor pickColor(UIView& view, CGPoint point);
// A dashed line from start to end; the same line already drawn is kept, another one replaced.
void addDottedLine(UIView& view, CGPoint start = {}, CGPoint end = {},
                   UIColor strokeColor = UIColor::lightGray(), CGFloat width = 1,
                   std::vector<CGFloat> dashPattern = {4, 4}, CGLineCap lineCap = CGLineCap::butt);

// Removes the first sublayer of that name; later ones stay.
void removeSublayer(CALayer& layer, const std::string& name);

}  // namespace vyn
