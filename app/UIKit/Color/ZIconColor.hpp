#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// Icon-glyph colours. Each member reads its palette entry anew.
class ZIconColor {
public:
    ZIconColor() = delete;

    static UIColor primary();
    static UIColor secondary();
    static UIColor inactive();
    static UIColor inverse();
    static UIColor accent();
    static UIColor warning();
    static UIColor error();
    static UIColor info();
};

}  // namespace vyn
