#pragma once

#include <memory>

#include "foundation/Bundle.hpp"

namespace vyn {

// Bundle.get: the "VYNBundle.bundle" inside the framework's own bundle, looked up anew on every call.
// Reports "Bundle Not Found" or "Bundle Not Loaded" through ZLog.e and gives nullptr when that copy is
// missing or cannot be opened.
std::shared_ptr<Bundle> getResourceBundle();

}  // namespace vyn
