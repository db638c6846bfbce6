#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGImage.hpp"
#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"
#include "foundation/NSObject.hpp"
#include "quartzcore/CAAnimation.hpp"
#include "quartzcore/CALayerDelegate.hpp"
#include "quartzcore/CATransform3D.hpp"

namespace vyn {

class CGContext;

// Which corners a corner radius rounds.
enum CACornerMask : unsigned {
    layerMinXMinYCorner = 1u << 0,
    layerMaxXMinYCorner = 1u << 1,
    layerMinXMaxYCorner = 1u << 2,
    layerMaxXMaxYCorner = 1u << 3,
    allLayerCorners = 0xfu,
};

// How layer contents are fitted into its bounds: stretched, scaled to fit or fill, or kept at their size
// against an edge or corner (top as the screen shows it).
enum class CALayerContentsGravity {
    resize,
    resizeAspect,
    resizeAspectFill,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// A rectangle of visual content in a tree of layers: geometry (bounds, position, anchor point, transform),
// looks (background, border, corner radius, shadow, opacity, mask, contents) and the animations running on
// it. Every property is plain stored state; drawing reads it (see `render`).
//
// Ownership: a layer owns its sublayers and its mask; `superlayer()` is a plain back pointer that the parent
// clears when it lets the layer go, so it never dangles. Main thread only.
//
// Animations are recorded while they run: `add` stores a copy under its key (replacing one of the same key),
// and an animation that is removed on completion leaves once its active duration has passed on the main run
// loop's clock. Repeating without end keeps it until it is removed.
class CALayer : public NSObject {
public:
    CALayer();
    ~CALayer() override;

    static std::shared_ptr<CALayer> make() { return std::make_shared<CALayer>(); }

    // Geometry.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds) { bounds_ = bounds; }
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position) { position_ = position; }
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchor) { anchorPoint_ = anchor; }
    // Derived from position, anchor point, bounds size and transform, as on the platform.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CATransform3D transform() const { return transform_; }
    void setTransform(const CATransform3D& transform) { transform_ = transform; }
    // Converts a point of this layer's coordinates into `other`'s (nullptr: the root of this tree).
    CGPoint convert(CGPoint point, const CALayer* other) const;
    // The transform from this layer's own coordinates into its superlayer's (bounds, anchor point,
    // transform, position).
    CGAffineTransform transformToSuperlayer() const;

    // Tree.
    CALayer* superlayer() const { return superlayer_; }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    // `index` past the end appends.
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    // A sibling that is not a sublayer of this layer makes these append.
    void insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const CALayer* sibling);
    void insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer* sibling);
    void replaceSublayer(const CALayer* old, const std::shared_ptr<CALayer>& replacement);
    void removeFromSuperlayer();
    // Whether `layer` is this layer or one below it.
    bool isAncestor(const CALayer* layer) const;

    // Looks.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::optional<CGColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::optional<CGColor> color) { backgroundColor_ = color; }
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius) { cornerRadius_ = radius; }
    unsigned maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned corners) { maskedCorners_ = corners; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width) { borderWidth_ = width; }
    std::optional<CGColor> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<CGColor> color) { borderColor_ = color; }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }
    const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask) { mask_ = std::move(mask); }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    std::optional<CGColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<CGColor> color) { shadowColor_ = color; }
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity) { shadowOpacity_ = opacity; }
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset) { shadowOffset_ = offset; }
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius) { shadowRadius_ = radius; }
    const std::optional<CGPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<CGPath> path) { shadowPath_ = std::move(path); }
    // Whether the layer casts its shadow from its rounded bounds even without a background, as surfaces
    // whose shadow stands for their elevation do; the shadow then falls only outside the bounds.
    virtual bool castsShadowFromBounds() const { return false; }

    const std::optional<CGImage>& contents() const { return contents_; }
    void setContents(std::optional<CGImage> image) { contents_ = std::move(image); }
    CALayerContentsGravity contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(CALayerContentsGravity gravity) { contentsGravity_ = gravity; }
    CGFloat contentsScale() const { return contentsScale_; }
    void setContentsScale(CGFloat scale) { contentsScale_ = scale; }

    CALayerDelegate* delegate() const { return delegate_; }
    void setDelegate(CALayerDelegate* delegate) { delegate_ = delegate; }

    // Media timing of the layer itself.
    float repeatCount() const { return repeatCount_; }
    virtual void setRepeatCount(float count) { repeatCount_ = count; }

    // Animations.
    // Stores a copy of `animation` under `key` (replacing the animation of that key); nothing for nullptr.
    void add(const std::shared_ptr<CAAnimation>& animation, std::optional<std::string> key = std::nullopt);
    std::shared_ptr<CAAnimation> animation(const std::string& key) const;
    // Keys of the running keyed animations, oldest first.
    std::vector<std::string> animationKeys() const;
    // Every running animation, keyed or not, oldest first.
    std::vector<std::shared_ptr<CAAnimation>> animations() const;
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    // The animations that have run their course but stay, holding their end value on screen: kept (not
    // removed on completion) and filling forwards, oldest first.
    std::vector<std::shared_ptr<CAAnimation>> finishedHeldAnimations() const;

    // Draws the layer and its sublayers in full (see CALayerRenderer) into `context`, the layer's bounds at
    // the context's origin.
    void render(CGContext& context) const;

private:
    struct AnimationTable;

    void adopt(const std::shared_ptr<CALayer>& layer);
    std::size_t indexOf(const CALayer* layer) const;

    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_{0.5, 0.5};
    CATransform3D transform_;
    CALayer* superlayer_ = nullptr;
    std::vector<std::shared_ptr<CALayer>> sublayers_;

    std::string name_;
    std::optional<CGColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    unsigned maskedCorners_ = allLayerCorners;
    CGFloat borderWidth_ = 0;
    std::optional<CGColor> borderColor_ = CGColor{0, 0, 0, 1};
    bool masksToBounds_ = false;
    std::shared_ptr<CALayer> mask_;
    float opacity_ = 1;
    bool hidden_ = false;
    std::optional<CGColor> shadowColor_ = CGColor{0, 0, 0, 1};
    float shadowOpacity_ = 0;
    CGSize shadowOffset_{0, -3};
    CGFloat shadowRadius_ = 3;
    std::optional<CGPath> shadowPath_;
    std::optional<CGImage> contents_;
    CALayerContentsGravity contentsGravity_ = CALayerContentsGravity::resize;
    CGFloat contentsScale_ = 1;
    CALayerDelegate* delegate_ = nullptr;
    float repeatCount_ = 0;

    std::shared_ptr<AnimationTable> animations_;
};

// Seconds on the main run loop's clock, the time base of animations.
double CACurrentMediaTime();

}  // namespace vyn
