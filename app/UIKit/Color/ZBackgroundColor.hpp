#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// View and screen backgrounds; `overlay` dims what lies behind sheets and loaders, `map` fills
// polygons on the map. Each member reads its palette entry anew.
class ZBackgroundColor {
public:
    ZBackgroundColor() = delete;

    static UIColor primary();
    static UIColor white();
    static UIColor clear();
    static UIColor accent();
    static UIColor warning();
    static UIColor error();
    static UIColor info();
    static UIColor map();
    static UIColor overlay();
};

}  // namespace vyn
