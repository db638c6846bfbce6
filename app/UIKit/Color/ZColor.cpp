/*
 * Holds the literal values of the palette and turns them into opaque colours. Scale entries go
 * through one of two file-local helpers, one for a single grey level and one for a packed RGB
 * number, while white, black and clear are built directly. Nothing is cached or shared, so the
 * calls may come in any order. Only custom takes its colour and opacity from the caller.
 */
#include "UIKit/Color/ZColor.hpp"

#include <cstdint>

#include "UIKit/Color/UIColorExtensions.hpp"

namespace vyn {

namespace {

UIColor grey(int level) {
    return UIColor(level / 255.0, 1.0);
}

// Reads the number as 0xRRGGBB: shifting and masking isolate one byte per channel, and each is
// scaled to 0...1. For 0x10A310 the bytes are 16, 163 and 16, giving about 0.063, 0.639 and 0.063.
// Bits above the lowest 24 are masked away, so an alpha byte put there would have no effect.
UIColor rgb(std::uint32_t value) {
    return UIColor(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
                   1.0);
}

}  // namespace

// The levels fall from 245 to 31; a changed step has to stay between its neighbours to keep the
// scale in order.
UIColor ZColor::phantomgrey01() {
    return grey(245);
}
UIColor ZColor::phantomgrey02() {
    return grey(224);
}
UIColor ZColor::phantomgrey03() {
    return grey(199);
}
UIColor ZColor::phantomgrey04() {
    return grey(168);
}
UIColor ZColor::phantomgrey05() {
    return grey(133);
}
UIColor ZColor::phantomgrey06() {
    return grey(102);
}
UIColor ZColor::phantomgrey07() {
    return grey(77);
}
UIColor ZColor::phantomgrey08() {
    return grey(56);
}
UIColor ZColor::phantomgrey09() {
    return grey(41);
}
UIColor ZColor::phantomgrey10() {
    return grey(31);
}
UIColor ZColor::evergreen01() {
    return rgb(0xE6FFEA);
}
UIColor ZColor::evergreen02() {
    return rgb(0xB9FAC2);
}
UIColor ZColor::evergreen03() {
    return rgb(0x8BF095);
}
UIColor ZColor::evergreen04() {
    return rgb(0x55E05F);
}
UIColor ZColor::evergreen05() {
    return rgb(0x28C72D);
}
UIColor ZColor::evergreen06() {
    return rgb(0x10A310);
}
UIColor ZColor::evergreen07() {
    return rgb(0x0B7A07);
}
UIColor ZColor::evergreen08() {
    return rgb(0x0C5906);
}
UIColor ZColor::evergreen09() {
    return rgb(0x0D4207);
}
UIColor ZColor::evergreen10() {
    return rgb(0x0D2E07);
}
UIColor ZColor::midnightblue01() {
    return rgb(0xF0F4FF);
}
UIColor ZColor::midnightblue02() {
    return rgb(0xD7E0FA);
}
UIColor ZColor::midnightblue03() {
    return rgb(0xB8C6F2);
}
UIColor ZColor::midnightblue04() {
    return rgb(0x93A3E6);
}
UIColor ZColor::midnightblue05() {
    return rgb(0x6F81D6);
}
UIColor ZColor::midnightblue06() {
    return rgb(0x5160C2);
}
UIColor ZColor::midnightblue07() {
    return rgb(0x3B46AD);
}
UIColor ZColor::midnightblue08() {
    return rgb(0x282F8F);
}
UIColor ZColor::midnightblue09() {
    return rgb(0x1F2166);
}
UIColor ZColor::midnightblue10() {
    return rgb(0x1B1B47);
}
UIColor ZColor::firered01() {
    return rgb(0xFFF3F0);
}
UIColor ZColor::firered02() {
    return rgb(0xFFD3CC);
}
UIColor ZColor::firered03() {
    return rgb(0xFCAFA7);
}
UIColor ZColor::firered04() {
    return rgb(0xF7847C);
}
UIColor ZColor::firered05() {
    return rgb(0xF05651);
}
UIColor ZColor::firered06() {
    return rgb(0xE02D2D);
}
UIColor ZColor::firered07() {
    return rgb(0xD11111);
}
UIColor ZColor::firered08() {
    return rgb(0xB30000);
}
UIColor ZColor::firered09() {
    return rgb(0x850303);
}
UIColor ZColor::firered10() {
    return rgb(0x520A0A);
}
UIColor ZColor::sunriseyellow01() {
    return rgb(0xFFF5DB);
}
UIColor ZColor::sunriseyellow02() {
    return rgb(0xFCE1A2);
}
UIColor ZColor::sunriseyellow03() {
    return rgb(0xF5C567);
}
UIColor ZColor::sunriseyellow04() {
    return rgb(0xE09F2D);
}
UIColor ZColor::sunriseyellow05() {
    return rgb(0xC77C0C);
}
UIColor ZColor::sunriseyellow06() {
    return rgb(0xA35C00);
}
UIColor ZColor::sunriseyellow07() {
    return rgb(0x804400);
}
UIColor ZColor::sunriseyellow08() {
    return rgb(0x592F05);
}
UIColor ZColor::sunriseyellow09() {
    return rgb(0x42240A);
}
UIColor ZColor::sunriseyellow10() {
    return rgb(0x2E1A0A);
}

UIColor ZColor::white() {
    return UIColor(1.0, 1.0);
}
UIColor ZColor::black() {
    return UIColor(0.0, 1.0);
}
// Equal to midnightblue06 but written as its own literal, so a change to one does not carry over
// to the other.
UIColor ZColor::purple() {
    return rgb(0x5160C2);
}
UIColor ZColor::clear() {
    return UIColor::clear();
}

// The text is parsed first and the opacity applied to the result, so an alpha of 0.5 gives a
// half-transparent colour whatever opacity the parsed colour had.
UIColor ZColor::custom(const std::string& hexString, CGFloat alpha) {
    return colorWithHexString(hexString).withAlphaComponent(alpha);
}

}  // namespace vyn
