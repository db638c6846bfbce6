#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGImage.hpp"
#include "coregraphics/CGSize.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// An immutable image: a bitmap (PNG) with a scale, a vector drawing (SVG, drawn at any size), or a
// sequence of frames shown over a duration. Size is in points: pixels divided by scale. Images made from
// nothing (`UIImage()`) have no content and a zero size.
//
// Named lookup finds "name@2x.png" (the main screen's scale first), "name.png", the other scales, then
// "name.svg" in the bundle; a name with an extension is taken as it is. Missing or unreadable files give
// nullptr, never an exception.
class UIImage : public NSObject {
public:
    enum class Orientation { up, down, left, right };
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    UIImage() = default;

    // nullptr `bundle`: the main bundle.
    static std::shared_ptr<UIImage> named(const std::string& name,
                                          const std::shared_ptr<Bundle>& bundle = nullptr);
    static std::shared_ptr<UIImage> contentsOfFile(const std::filesystem::path& path);
    static std::shared_ptr<UIImage> make(const CGImage& image, CGFloat scale = 1,
                                         Orientation orientation = Orientation::up);
    // Frames shown in order, evenly over `duration` seconds; the image takes the first frame's size.
    static std::shared_ptr<UIImage> animatedImage(std::vector<std::shared_ptr<UIImage>> images,
                                                  double duration);

    CGSize size() const;
    CGFloat scale() const { return scale_; }
    Orientation imageOrientation() const { return orientation_; }
    // The bitmap; vector images are rasterised at their size times their scale. Nothing for an empty image
    // (and for an animated image, whose frames hold the bitmaps).
    std::optional<CGImage> cgImage() const;
    const std::vector<std::shared_ptr<UIImage>>& images() const { return images_; }
    double duration() const { return duration_; }
    // The SVG file of a vector image.
    const std::optional<std::filesystem::path>& vectorSource() const { return vectorSource_; }
    RenderingMode renderingMode() const { return renderingMode_; }
    std::shared_ptr<UIImage> withRenderingMode(RenderingMode mode) const;

private:
    static std::shared_ptr<UIImage> vectorImage(const std::filesystem::path& path);

    std::optional<CGImage> bitmap_;
    std::optional<std::filesystem::path> vectorSource_;
    CGSize vectorSize_;
    CGFloat scale_ = 1;
    Orientation orientation_ = Orientation::up;
    RenderingMode renderingMode_ = RenderingMode::automatic;
    std::vector<std::shared_ptr<UIImage>> images_;
    double duration_ = 0;
    mutable std::optional<CGImage> rasterised_;
};

}  // namespace vyn
