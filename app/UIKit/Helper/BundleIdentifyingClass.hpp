#pragma once

namespace vyn {

// Anchors the query for the framework's own bundle: Bundle::bundleForClass<BundleIdentifyingClass>().
class BundleIdentifyingClass {};

}  // namespace vyn
