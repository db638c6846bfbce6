/*
 * Looks up an interface file in a bundle and wraps its URL, giving nullptr when the lookup finds
 * none.
 */
#include "uikit/UINib.hpp"

namespace vyn {

std::shared_ptr<UINib> UINib::make(const std::string& name, const Bundle& bundle) {
    auto url = bundle.url(name, "nib");
    return url ? std::make_shared<UINib>(std::move(*url)) : nullptr;
}

}  // namespace vyn
