#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include "coregraphics/CGImage.hpp"
#include "coregraphics/CGRect.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn::test {

// Where pixels of a kind lie in a snapshot taken at `scale` pixels per point, in points.
class InkProbe {
public:
    using Kind = std::function<bool(const CGColor&)>;

    // Writes `window` to the PNG at `path` and reads it back; a probe that finds nothing when that fails.
    static InkProbe snapshot(UIWindow& window, const std::filesystem::path& path) {
        EXPECT_TRUE(window.snapshot(path));
        auto image = CGImage::fromPNGFile(path);
        EXPECT_TRUE(image.has_value()) << path;
        return InkProbe(std::move(image), UIScreen::main().scale());
    }

    static bool dark(const CGColor& c) { return c.red < 0.5 && c.green < 0.5 && c.blue < 0.5; }

    CGColor at(CGFloat x, CGFloat y) const {
        return pixel(static_cast<int>(x * scale_), static_cast<int>(y * scale_));
    }
    // The smallest rectangle holding every pixel of `kind` inside `area`; nothing when there is none.
    std::optional<CGRect> box(const CGRect& area, const Kind& kind) const {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        for (int y = static_cast<int>(area.minY() * scale_); y < static_cast<int>(area.maxY() * scale_);
             ++y) {
            for (int x = static_cast<int>(area.minX() * scale_); x < static_cast<int>(area.maxX() * scale_);
                 ++x) {
                if (kind(pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return std::nullopt;
        }
        return CGRect(left / scale_, top / scale_, (right + 1 - left) / scale_, (bottom + 1 - top) / scale_);
    }

private:
    InkProbe(std::optional<CGImage> image, CGFloat scale) : image_(std::move(image)), scale_(scale) {}

    CGColor pixel(int x, int y) const { return image_ ? image_->pixel(x, y) : CGColor{0, 0, 0, 0}; }

    std::optional<CGImage> image_;
    CGFloat scale_;
};

}  // namespace vyn::test
