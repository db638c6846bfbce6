#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// Text colours. Each member reads its palette entry anew.
class ZLabelColor {
public:
    ZLabelColor() = delete;

    static UIColor primary();
    static UIColor secondary();
    static UIColor inactive();
    static UIColor inverse();
    static UIColor error();
    static UIColor success();
    static UIColor warning();
    static UIColor sunriseYellow();
    static UIColor accent();
    static UIColor info();
};

}  // namespace vyn
