#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vyn::test {

// An RGB picture of a screen at one pixel per point, the scale the references are kept at.
class ScreenImage {
public:
    ScreenImage(int width, int height);

    // A PNG as written, its pixels averaged down by `pointScale` (a 2x screenshot becomes 1x).
    static std::optional<ScreenImage> load(const std::filesystem::path& png, int pointScale = 1);
    bool save(const std::filesystem::path& png) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* pixel(int x, int y) const { return &channels_[index(x, y)]; }
    void setPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

private:
    std::size_t index(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 3; }

    int width_;
    int height_;
    std::vector<std::uint8_t> channels_;
};

}  // namespace vyn::test
