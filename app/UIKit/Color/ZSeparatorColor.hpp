#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// Separator and border line colours. Each member reads its palette entry anew.
class ZSeparatorColor {
public:
    ZSeparatorColor() = delete;

    static UIColor primary();
    static UIColor warning();
    static UIColor error();
    static UIColor accent();
    static UIColor map();
    static UIColor clear();
};

}  // namespace vyn
