/*
 * Builds small GIFs in memory with giflib and checks the frame count, delays and composed pixels
 * that the image source reports for them. encode turns TestFrame values into file bytes,
 * CGImageSourceCreateWithData reads those, and the tests then query single frames by index. Input
 * that is not a complete GIF gives a null source, while a null source or an index past the end
 * gives an empty result.
 */
#include <gif_lib.h>
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "imageio/CGImageSource.hpp"

namespace vyn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One frame of a test GIF: its rectangle on the canvas, palette indices row by row, and its control block.
struct TestFrame {
    int left = 0, top = 0, width = 2, height = 2;
    // Needs width times height entries, four at the default size, because encode reads that many
    // without checking.
    std::vector<GifByteType> pixels;
    // GIF counts delays in hundredths of a second, so 10 means 0.1 s.
    int delayCentiseconds = 10;
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
};

// Palette: 0 red, 1 green, 2 blue, 3 white.
Bytes encode(int width, int height, const std::vector<TestFrame>& frames) {
    Bytes out;
    int error = 0;
    // giflib hands each piece of output to this callback and passes &out along as UserData.
    // Returning the full length tells it that the write succeeded.
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* file, const GifByteType* data, int length) {
            auto& bytes = *static_cast<Bytes*>(file->UserData);
            bytes.insert(bytes.end(), data, data + length);
            return length;
        },
        &error);
    // Selects GIF89a, the version that defines the graphics control extension written for each
    // frame below.
    EGifSetGifVersion(gif, true);
    const GifColorType colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* palette = GifMakeMapObject(4, colours);
    EXPECT_EQ(EGifPutScreenDesc(gif, width, height, 8, 0, palette), GIF_OK);
    for (const auto& frame : frames) {
        GraphicsControlBlock control{frame.disposal, false, frame.delayCentiseconds, frame.transparent};
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        // A control block applies to the image that follows it, so it has to be written before
        // that frame's descriptor.
        EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension), GIF_OK);
        EXPECT_EQ(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr),
                  GIF_OK);
        // EGifPutLine takes a mutable pointer and may mask the indices in place, so it works on a
        // copy of the const frame.
        auto pixels = frame.pixels;
        for (int y = 0; y < frame.height; ++y) {
            EXPECT_EQ(EGifPutLine(gif, pixels.data() + y * frame.width, frame.width), GIF_OK);
        }
    }
    // Closing writes the trailer and frees gif. The screen descriptor made its own copy of the
    // palette, so the original is freed separately.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    GifFreeMapObject(palette);
    return out;
}

double property(const std::shared_ptr<CGImageSource>& source, std::size_t index, std::string_view key) {
    const auto properties = CGImageSourceCopyPropertiesAtIndex(source, index);
    const auto* gif = properties ? properties->find(kCGImagePropertyGIFDictionary) : nullptr;
    const auto* value = gif && gif->dictionaryValue() ? gif->dictionaryValue()->find(key) : nullptr;
    // -1 marks a missing property at any level; it cannot be mistaken for the real delay of 0 that
    // one case expects.
    return value && value->numberValue() ? *value->numberValue() : -1;
}

TEST(CGImageSourceTest, FramesCarryTheirFileDelayAndTheDelayPlayersShow) {
    struct Case {
        int centiseconds;
        double unclamped;
        double delay;
    };
    // Delays of 0 and 1 hundredths are reported as 0.1 s, while 2 hundredths stay at 0.02. The
    // unclamped property keeps the file's value in each case.
    const Case cases[] = {{10, 0.1, 0.1}, {30, 0.3, 0.3}, {2, 0.02, 0.02},
                          {1, 0.01, 0.1}, {0, 0, 0.1},    {50, 0.5, 0.5}};
    std::vector<TestFrame> frames;
    for (const auto& c : cases) {
        frames.push_back({.pixels = {0, 1, 2, 3}, .delayCentiseconds = c.centiseconds});
    }
    const auto source = CGImageSourceCreateWithData(encode(2, 2, frames));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(CGImageSourceGetCount(source), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(property(source, i, kCGImagePropertyGIFUnclampedDelayTime), cases[i].unclamped);
        EXPECT_DOUBLE_EQ(property(source, i, kCGImagePropertyGIFDelayTime), cases[i].delay);
    }
    // The count itself is the first index past the last frame.
    EXPECT_FALSE(CGImageSourceCopyPropertiesAtIndex(source, std::size(cases)).has_value());
    EXPECT_FALSE(CGImageSourceCreateImageAtIndex(source, std::size(cases)).has_value());
}

TEST(CGImageSourceTest, EachFrameShowsTheCanvasAsComposedSoFar) {
    const CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, clear{0, 0, 0, 0};
    const auto source = CGImageSourceCreateWithData(encode(
        3, 1,
        {
            {.width = 3, .height = 1, .pixels = {0, 0, 0}},  // red everywhere
            {.left = 1, .width = 1, .height = 1, .pixels = {1}, .disposal = DISPOSE_PREVIOUS},  // green, then
                                                                                                // undone
            {.left = 2,
             .width = 1,
             .height = 1,
             .pixels = {2},
             .disposal = DISPOSE_BACKGROUND},                                  // blue, then cleared
            {.width = 3, .height = 1, .pixels = {3, 3, 3}, .transparent = 3},  // nothing opaque
        }));
    ASSERT_EQ(CGImageSourceGetCount(source), 4u);
    auto row = [&](std::size_t index) {
        const auto image = CGImageSourceCreateImageAtIndex(source, index);
        EXPECT_TRUE(image.has_value());
        EXPECT_EQ(image->width(), 3);
        return std::vector<CGColor>{image->pixel(0, 0), image->pixel(1, 0), image->pixel(2, 0)};
    };
    // A frame is captured before its own disposal takes effect. Row 1 still shows green; undoing
    // it brings red back to the middle for row 2. Blue is then cleared, and because the last frame
    // paints only its transparent index, row 3 shows what is left: red, red, clear.
    EXPECT_THAT(row(0), testing::ElementsAre(red, red, red));
    EXPECT_THAT(row(1), testing::ElementsAre(red, green, red));
    EXPECT_THAT(row(2), testing::ElementsAre(red, red, blue));
    EXPECT_THAT(row(3), testing::ElementsAre(red, red, clear));
}

TEST(CGImageSourceTest, BytesThatAreNoCompleteGifMakeNoSource) {
    const Bytes gif = encode(2, 2, {{.pixels = {0, 1, 2, 3}}});
    // Half of the bytes still begin with a correct header, so rejection has to come from the
    // missing rest.
    const Bytes truncated(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(gif.size() / 2));
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_NE(CGImageSourceCreateWithData(gif), nullptr);
    // The last entry has a screen descriptor and a trailer but no frame.
    for (const Bytes& bytes : {Bytes{}, truncated, png, encode(2, 2, {})}) {
        EXPECT_EQ(CGImageSourceCreateWithData(bytes), nullptr);
    }
    EXPECT_EQ(CGImageSourceGetCount(nullptr), 0u);
    EXPECT_FALSE(CGImageSourceCreateImageAtIndex(nullptr, 0).has_value());
}

}  // namespace
}  // namespace vyn
