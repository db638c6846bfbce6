// The comparison of a drawn screen with its reference, on made-up screens: what another machine's drawing of
// the same tree changes passes, a changed colour, letter or size does not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenDifference.hpp"
#include "ScreenImage.hpp"

namespace vyn::test {
namespace {

// At 375 by 812 the screen has 304,500 pixels, so the sharp share of 0.0001 lets 30 sharp pixels
// pass and fails at 31; the cases below are sized around that bound.
constexpr int kPhoneWidth = 375;
constexpr int kPhoneHeight = 812;
// A score chip in the average band's yellow, a row of glyph stems drawn two pixels wide with a smoothed pixel
// on each side, and a word of small text.
constexpr ScreenRegion kChip{300, 100, 40, 24};
// Kept as ints so that cases can shift a channel by 16 before the cast in fill: 224, 160 and 48
// stay within a byte either way.
constexpr int kChipRgb[3] = {0xE0, 0xA0, 0x30};
constexpr int kStems = 20;
constexpr int kStemTop = 200;
constexpr int kStemHeight = 20;

// Stems sit 15 apart and paint four columns each, from one left of this to two right of it, so
// white separates them; the last starts at 305, well inside the screen.
int stemLeft(int stem) {
    return 20 + 15 * stem;
}

// The bounds are half-open like those of ScreenRegion::contains, so a region painted and then left
// out covers the same pixels. Nothing is clipped: the region must lie inside the image.
void fill(ScreenImage& image, const ScreenRegion& region, int red, int green, int blue) {
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            image.setPixel(x, y, static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                           static_cast<std::uint8_t>(blue));
        }
    }
}

void fillGrey(ScreenImage& image, const ScreenRegion& region, int level) {
    fill(image, region, level, level, level);
}

// Text so small that every pixel of it is at an edge: strokes one pixel wide, one pixel apart.
void smallText(ScreenImage& screen, int lighter) {
    // Neighbouring columns differ by 140 levels, so no pixel here is flat in the reference and
    // none can count as area.
    for (int column = 0; column < 30; ++column) {
        fillGrey(screen, {100 + column, 500, 1, 10}, (column % 2 == 0 ? 60 : 200) + lighter);
    }
}

ScreenImage phoneScreen() {
    ScreenImage screen(kPhoneWidth, kPhoneHeight);
    // White goes first because it covers the whole image, which starts out black.
    fillGrey(screen, {0, 0, kPhoneWidth, kPhoneHeight}, 255);
    fill(screen, kChip, kChipRgb[0], kChipRgb[1], kChipRgb[2]);
    for (int stem = 0; stem < kStems; ++stem) {
        fillGrey(screen, {stemLeft(stem) - 1, kStemTop, 1, kStemHeight}, 128);
        fillGrey(screen, {stemLeft(stem), kStemTop, 2, kStemHeight}, 30);
        fillGrey(screen, {stemLeft(stem) + 2, kStemTop, 1, kStemHeight}, 128);
    }
    smallText(screen, 0);
    return screen;
}

struct DifferenceCase {
    std::string what;
    std::function<void(ScreenImage&)> change;
    // Pixels in these regions get distance -1, below every tolerance, so they count as neither
    // sharp, ink nor area.
    std::vector<ScreenRegion> leftOut;
    bool matches;
};

TEST(ScreenDifferenceTest, AnotherMachinesSmoothingPassesAChangedColourLetterOrSizeDoesNot) {
    const std::vector<DifferenceCase> cases{
        {"the same screen", [](ScreenImage&) {}, {}, true},
        {"one glyph edge smoothed otherwise: a one-pixel column off by 60",
         [](ScreenImage& screen) {
             // From 128 to 188 over 20 rows gives 20 sharp pixels, under the 30 allowed, and no
             // ink, since the dark stem beside them is an edge in both drawings.
             fillGrey(screen, {stemLeft(0) - 1, kStemTop, 1, kStemHeight}, 188);
         },
         {},
         true},
        {"one glyph drawn a pixel bolder over half its height",
         [](ScreenImage& screen) {
             // Two columns of ten rows change by 98 and 127 levels: 20 sharp pixels, again each
             // beside an edge in both drawings.
             fillGrey(screen, {stemLeft(0) + 2, kStemTop, 1, kStemHeight / 2}, 30);
             fillGrey(screen, {stemLeft(0) + 3, kStemTop, 1, kStemHeight / 2}, 128);
         },
         {},
         true},
        {"every glyph edge smoothed a little otherwise: two-pixel bands off by 12",
         [](ScreenImage& screen) {
             for (int stem = 0; stem < kStems; ++stem) {
                 // Off by 12 is past the area tolerance of 8 but not sharp; only the edge next to
                 // each pixel, which makes it not flat, keeps it from counting as area.
                 fillGrey(screen, {stemLeft(stem) - 1, kStemTop, 1, kStemHeight}, 140);
                 fillGrey(screen, {stemLeft(stem), kStemTop, 1, kStemHeight}, 42);
             }
         },
         {},
         true},
        {"small text, every pixel of it at an edge, each smoothed 16 levels lighter",
         [](ScreenImage& screen) { smallText(screen, 16); },
         {},
         true},
        {"the chip's yellow with 16 levels more green",
         [](ScreenImage& screen) { fill(screen, kChip, kChipRgb[0], kChipRgb[1] + 16, kChipRgb[2]); },
         {},
         false},
        {"the chip's yellow 16 levels darker in every channel",
         [](ScreenImage& screen) {
             // A shift of exactly 16 is not sharp, so the area count alone fails this: the chip's
             // 38 by 22 inner pixels, 836 in all.
             fill(screen, kChip, kChipRgb[0] - 16, kChipRgb[1] - 16, kChipRgb[2] - 16);
         },
         {},
         false},
        {"a dot of three by three pixels 16 levels darker",
         [](ScreenImage& screen) {
             // Only the centre, (311, 111), has its whole neighbourhood changed, and that single
             // area pixel is enough to fail.
             fill(screen, {310, 110, 3, 3}, kChipRgb[0] - 16, kChipRgb[1], kChipRgb[2]);
         },
         {},
         false},
        {"the chip's yellow changed where the comparison leaves it out",
         [](ScreenImage& screen) { fill(screen, kChip, kChipRgb[0], kChipRgb[1] + 16, kChipRgb[2]); },
         {kChip},
         true},
        {"a small arrow of twelve pixels where there was none",
         [](ScreenImage& screen) {
             // Twelve sharp pixels would pass the share; they fail as ink, because the reference
             // is flat white there and only two are allowed.
             for (int step = 0; step < 6; ++step) {
                 fillGrey(screen, {100 + step, 400 + step, 1, 1}, 60);
                 fillGrey(screen, {111 - step, 400 + step, 1, 1}, 60);
             }
         },
         {},
         false},
        {"a changed letter: a thin stroke 40 pixels long where there was none",
         [](ScreenImage& screen) {
             // Forty sharp pixels exceed the share of 30 as well as the ink bound.
             fillGrey(screen, {100, 300, 1, 40}, 30);
         },
         {},
         false},
    };
    const auto reference = phoneScreen();
    for (const auto& differenceCase : cases) {
        // Drawn afresh for each case, so one case's change never reaches the next.
        auto drawn = phoneScreen();
        differenceCase.change(drawn);
        const ScreenDifference difference(reference, drawn, differenceCase.leftOut);
        EXPECT_EQ(difference.matches(), differenceCase.matches)
            << differenceCase.what << ": " << difference.sharpPixels() << " sharp, "
            << difference.areaPixels() << " area pixels";
    }
}

TEST(ScreenDifferenceTest, AScreenOfAnotherSizeDoesNotMatch) {
    const auto reference = phoneScreen();
    ScreenImage shorter(kPhoneWidth, kPhoneHeight - 1);
    // One row short: the reference's last row has no counterpart and counts as 255 off, but the
    // size mismatch alone already rules out a match.
    fillGrey(shorter, {0, 0, kPhoneWidth, kPhoneHeight - 1}, 255);
    EXPECT_FALSE(ScreenDifference(reference, shorter, {}).matches());
}

}  // namespace
}  // namespace vyn::test
