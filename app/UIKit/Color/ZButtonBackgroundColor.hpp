#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// Button fills. Each member reads its palette entry anew.
class ZButtonBackgroundColor {
public:
    ZButtonBackgroundColor() = delete;

    static UIColor primary();
    static UIColor inactive();
    static UIColor inverse();
    static UIColor clear();
    static UIColor accent();
    static UIColor warning();
    static UIColor error();
    static UIColor info();
};

}  // namespace vyn
