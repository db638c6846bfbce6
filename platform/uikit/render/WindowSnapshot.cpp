/*
 * Lays a window out, renders its layer into a bitmap sized in pixels and saves that as a PNG,
 * reporting a missing bitmap or a failed write through the log and the result.
 */
#include "uikit/render/WindowSnapshot.hpp"

#include <cairo.h>

#include <cmath>

#include "coregraphics/CGContext.hpp"
#include "log/Logger.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

bool WindowSnapshot::write(UIWindow& window, const std::filesystem::path& path) {
    window.layoutIfNeeded();
    const CGFloat scale = std::max<CGFloat>(1, UIScreen::main().scale());
    const CGSize size = window.bounds().size;
    // Rounding up keeps a partly covered last pixel: 100.5 points at scale 3 make 301.5, so 302
    // pixels.
    auto context = CGContext::makeBitmap(static_cast<int>(std::ceil(size.width * scale)),
                                         static_cast<int>(std::ceil(size.height * scale)));
    if (context == nullptr) {
        Logger::e("Snapshot: no bitmap for a window of that size");
        return false;
    }
    context->scaleBy(scale, scale);
    // The window itself, hidden or not, is what is asked for; its layer starts at the origin.
    const auto& layer = window.layer();
    const bool hidden = layer->isHidden();
    layer->setHidden(false);
    layer->render(*context);
    // The caller's hidden state is put back as soon as the drawing is done, before the file is
    // written.
    layer->setHidden(hidden);
    cairo_surface_t* surface = cairo_get_target(context->cairo());
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        Logger::e("Snapshot: could not write " + path.string());
        return false;
    }
    return true;
}

}  // namespace vyn
