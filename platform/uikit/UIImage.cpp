/*
 * Makes images from PNG files, SVG files or lists of frames. Named lookups choose a file in a
 * bundle and then load it by path. An SVG is kept as a path and a size, and is drawn to pixels
 * only when cgImage() is first called; that result is cached in the object. Sizes are in points,
 * so a bitmap's pixel counts are divided by its scale.
 */
#include "uikit/UIImage.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "log/Logger.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

struct HandleCloser {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using SvgHandle = std::unique_ptr<RsvgHandle, HandleCloser>;

// Failure shows as a null handle, which callers test for; the error itself is freed and its text
// dropped.
SvgHandle openSvg(const std::filesystem::path& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    return SvgHandle(handle);
}

// Prefers the document's own pixel size and falls back to its viewBox. A file with a width and
// height of 100% and a viewBox of 0 0 24 24 gives 24 by 24. With neither there is no size, and no
// image is made.
std::optional<CGSize> svgSize(RsvgHandle* handle) {
    gdouble width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) {
        return CGSize{width, height};
    }
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        return CGSize{viewBox.width, viewBox.height};
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> find(const Bundle& bundle, const std::string& name,
                                          std::optional<std::string_view> type) {
    if (auto path = bundle.path(name, type)) {
        return std::filesystem::path(*path);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<UIImage> UIImage::vectorImage(const std::filesystem::path& path) {
    SvgHandle handle = openSvg(path);
    if (handle == nullptr) {
        return nullptr;
    }
    // The document is opened here to prove that it loads and to learn its size. The handle is then
    // released and cgImage() opens the path again, so the file has to stay in place until then.
    auto size = svgSize(handle.get());
    if (!size) {
        return nullptr;
    }
    auto image = std::make_shared<UIImage>();
    image->vectorSource_ = path;
    image->vectorSize_ = *size;
    image->scale_ = UIScreen::main().scale();
    return image;
}

std::shared_ptr<UIImage> UIImage::contentsOfFile(const std::filesystem::path& path) {
    if (path.extension() == ".svg") {
        return vectorImage(path);
    }
    auto bitmap = CGImage::fromPNGFile(path);
    if (!bitmap) {
        return nullptr;
    }
    // "icon@2x.png" holds two pixels per point.
    CGFloat scale = 1;
    const std::string stem = path.stem().string();
    // For "icon@2x" the third character from the end is '@' and the last is 'x', so the '2'
    // between them gives scale 2. Just one digit is read, and a stem that is only "@2x" keeps
    // scale 1. The max keeps a '0' from giving scale 0.
    if (stem.size() > 3 && stem[stem.size() - 3] == '@' && stem.back() == 'x') {
        scale = std::max(1, stem[stem.size() - 2] - '0');
    }
    return make(*bitmap, scale);
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    const std::shared_ptr<Bundle> source = bundle != nullptr ? bundle : Bundle::main();
    if (name.empty() || source == nullptr) {
        return nullptr;
    }
    // A name with an extension is looked up exactly as given, without trying scale variants.
    if (std::filesystem::path(name).has_extension()) {
        auto path = find(*source, name, std::nullopt);
        return path ? contentsOfFile(*path) : nullptr;
    }
    const int screenScale = static_cast<int>(UIScreen::main().scale());
    // Best match first: the screen's own scale, then the plain name, then the larger remaining
    // scale. On a screen of scale 2 the order is name@2x, name, name@3x.
    std::vector<std::string> candidates{name + "@" + std::to_string(screenScale) + "x", name};
    for (int scale : {3, 2}) {
        if (scale != screenScale) {
            candidates.push_back(name + "@" + std::to_string(scale) + "x");
        }
    }
    for (const std::string& candidate : candidates) {
        if (auto path = find(*source, candidate, "png")) {
            return contentsOfFile(*path);
        }
    }
    // Reached only when no PNG candidate exists, so a bitmap wins over a vector file of the same
    // name.
    if (auto path = find(*source, name, "svg")) {
        return vectorImage(*path);
    }
    return nullptr;
}

std::shared_ptr<UIImage> UIImage::make(const CGImage& image, CGFloat scale, Orientation orientation) {
    auto out = std::make_shared<UIImage>();
    out->bitmap_ = image;
    // size() divides by the scale, so zero or less becomes 1.
    out->scale_ = scale > 0 ? scale : 1;
    out->orientation_ = orientation;
    return out;
}

std::shared_ptr<UIImage> UIImage::animatedImage(std::vector<std::shared_ptr<UIImage>> images,
                                                double duration) {
    // Null frames go first, so a list of nothing but nulls counts as empty and front() below is a
    // real image. That first frame sets the scale here and the size in size().
    std::erase(images, nullptr);
    if (images.empty()) {
        return nullptr;
    }
    auto out = std::make_shared<UIImage>();
    out->scale_ = images.front()->scale();
    out->duration_ = duration;
    out->images_ = std::move(images);
    return out;
}

CGSize UIImage::size() const {
    if (!images_.empty()) {
        return images_.front()->size();
    }
    if (bitmap_) {
        // A bitmap 90 pixels wide at scale 3 is 30 points wide.
        return {bitmap_->width() / scale_, bitmap_->height() / scale_};
    }
    if (vectorSource_) {
        return vectorSize_;
    }
    return CGSize::zero();
}

std::optional<CGImage> UIImage::cgImage() const {
    // Without a vector source this returns bitmap_ as it is, which is empty for a blank or
    // animated image.
    if (bitmap_ || !vectorSource_) {
        return bitmap_;
    }
    if (rasterised_) {
        return rasterised_;
    }
    SvgHandle handle = openSvg(*vectorSource_);
    if (handle == nullptr) {
        return std::nullopt;
    }
    // The bitmap is in pixels, rounded up: 24.5 points at scale 3 are 73.5, so 74. The viewport
    // below has the same pixel size, which makes the document scale up to it.
    const int width = static_cast<int>(std::ceil(vectorSize_.width * scale_));
    const int height = static_cast<int>(std::ceil(vectorSize_.height * scale_));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    // A failed drawing is only logged. The surface is still adopted and cached with whatever was
    // drawn, so later calls return it and don't try again.
    if (!rsvg_handle_render_document(handle.get(), cr, &viewport, &error)) {
        Logger::w("UIImage: could not draw " + vectorSource_->filename().string());
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    // The drawing context holds its own reference to the surface and gives it up here. The surface
    // itself isn't destroyed in this method but handed to the image.
    cairo_destroy(cr);
    rasterised_ = CGImage::adopt(surface);
    return rasterised_;
}

// Leaves this image unchanged. The rasterised pixels aren't carried over, so a vector copy reads
// and draws its file again on its first cgImage(). A new field of the class has to be added to
// this list to survive the copy.
std::shared_ptr<UIImage> UIImage::withRenderingMode(RenderingMode mode) const {
    auto copy = std::make_shared<UIImage>();
    copy->bitmap_ = bitmap_;
    copy->vectorSource_ = vectorSource_;
    copy->vectorSize_ = vectorSize_;
    copy->scale_ = scale_;
    copy->orientation_ = orientation_;
    copy->images_ = images_;
    copy->duration_ = duration_;
    copy->renderingMode_ = mode;
    return copy;
}

}  // namespace vyn
