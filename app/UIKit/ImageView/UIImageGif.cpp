/*
 * Finds a GIF in the resource bundle, reads its bytes and passes them through an image source to
 * animatedImageWithSource. Each stage that fails logs its own message and returns null. loadGif
 * wraps this synchronous path so that decoding stays off the main thread.
 */
#include "UIKit/ImageView/UIImageGif.hpp"

#include "UIKit/Helper/BundleExtensions.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "UIKit/ImageView/GifFrameTiming.hpp"
#include "dispatch/DispatchQueue.hpp"

namespace vyn {

void loadGif(UIImageView& imageView, const std::string& name) {
    // The view must already be owned by a shared_ptr, or shared_from_this has nothing to share.
    auto view = std::static_pointer_cast<UIImageView>(imageView.shared_from_this());
    DispatchQueue::global()->async([view, name] {
        auto image = gif(name);
        // UIKit views may only be changed on the main thread, so the finished image goes back
        // there.
        DispatchQueue::main()->async([view, image] { view->setImage(image); });
    });
}

std::shared_ptr<UIImage> gif(const std::string& name) {
    const auto bundle = getResourceBundle();
    const auto url = bundle ? bundle->url(name, "gif") : std::nullopt;
    if (!url) {
        ZLog::e("The image named \"" + name + "\" does not exist");
        return nullptr;
    }
    const auto data = dataWithContentsOfURL(*url);
    if (!data) {
        ZLog::e("Cannot turn the image named \"" + name + "\" into data");
        return nullptr;
    }
    return gifImageWithData(*data);
}

std::shared_ptr<UIImage> gifImageWithData(const Data& data) {
    const auto source = CGImageSourceCreateWithData(data);
    if (!source) {
        ZLog::e("image doesn't exist");
        return nullptr;
    }
    return animatedImageWithSource(source);
}

}  // namespace vyn
