/*
 * Finds the resource bundle in two steps, locating it inside the framework's bundle and then
 * opening it, and logs which step failed.
 */
#include "UIKit/Helper/BundleExtensions.hpp"

#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "UIKit/Helper/ZLog.hpp"

namespace vyn {

std::shared_ptr<Bundle> getResourceBundle() {
    auto frameworkBundle = Bundle::bundleForClass<BundleIdentifyingClass>();
    // A missing framework bundle is treated like a missing resource bundle.
    auto url = frameworkBundle ? frameworkBundle->url("VYNBundle", "bundle") : std::nullopt;
    if (!url) {
        ZLog::e("Bundle Not Found");
        return nullptr;
    }
    auto bundle = Bundle::make(*url);
    if (!bundle) {
        ZLog::e("Bundle Not Loaded");
        return nullptr;
    }
    return bundle;
}

}  // namespace vyn
