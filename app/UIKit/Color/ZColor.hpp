#pragma once

#include <string>

#include "uikit/UIColor.hpp"

namespace vyn {

// The palette: five ten-step scales (01 lightest, 10 darkest) and four single colours. Every member builds a
// new colour on each read, so the role tables built on it always see the current entry.
class ZColor {
public:
    ZColor() = delete;

    static UIColor phantomgrey01();
    static UIColor phantomgrey02();
    static UIColor phantomgrey03();
    static UIColor phantomgrey04();
    static UIColor phantomgrey05();
    static UIColor phantomgrey06();
    static UIColor phantomgrey07();
    static UIColor phantomgrey08();
    static UIColor phantomgrey09();
    static UIColor phantomgrey10();
    static UIColor evergreen01();
    static UIColor evergreen02();
    static UIColor evergreen03();
    static UIColor evergreen04();
    static UIColor evergreen05();
    static UIColor evergreen06();
    static UIColor evergreen07();
    static UIColor evergreen08();
    static UIColor evergreen09();
    static UIColor evergreen10();
    static UIColor midnightblue01();
    static UIColor midnightblue02();
    static UIColor midnightblue03();
    static UIColor midnightblue04();
    static UIColor midnightblue05();
    static UIColor midnightblue06();
    static UIColor midnightblue07();
    static UIColor midnightblue08();
    static UIColor midnightblue09();
    static UIColor midnightblue10();
    static UIColor firered01();
    static UIColor firered02();
    static UIColor firered03();
    static UIColor firered04();
    static UIColor firered05();
    static UIColor firered06();
    static UIColor firered07();
    static UIColor firered08();
    static UIColor firered09();
    static UIColor firered10();
    static UIColor sunriseyellow01();
    static UIColor sunriseyellow02();
    static UIColor sunriseyellow03();
    static UIColor sunriseyellow04();
    static UIColor sunriseyellow05();
    static UIColor sunriseyellow06();
    static UIColor sunriseyellow07();
    static UIColor sunriseyellow08();
    static UIColor sunriseyellow09();
    static UIColor sunriseyellow10();

    static UIColor white();
    static UIColor black();
    static UIColor purple();
    static UIColor clear();

    // The colour of `UIColor(hexString:)` for the text, with `alpha` set (not multiplied).
    static UIColor custom(const std::string& hexString, CGFloat alpha);
};

}  // namespace vyn
