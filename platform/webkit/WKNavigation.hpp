#pragma once

#include "foundation/NSObject.hpp"

namespace vyn {

// Identifies one navigation of a web view across its delegate calls (compare the pointers).
class WKNavigation : public NSObject {};

}  // namespace vyn
