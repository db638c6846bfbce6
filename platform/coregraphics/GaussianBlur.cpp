/*
 * Approximates a Gaussian by running three box averages over the rows and columns, with box widths
 * chosen from sigma. Each box uses a running sum, so the cost per value does not grow with the
 * radius.
 */
#include "coregraphics/GaussianBlur.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vyn {

void GaussianBlur::apply(std::vector<float>& values, int width, int height, double sigma) {
    constexpr int passes = 3;
    // n boxes of width w have variance n(w² - 1)/12; solving for w gives the ideal width. It is
    // rounded down to an odd number so that the box has a centre, and lowerCount passes use it
    // while the rest use the next odd width. Sigma 2 gives 4.12, so lower is 3 and lowerCount 2:
    // widths 3, 3 and 5.
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    lower -= lower % 2 == 0 ? 1 : 0;
    const int lowerCount = static_cast<int>(
        std::round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
                   (-4.0 * lower - 4)));
    std::vector<float> line;
    // One box pass over `count` values `stride` apart, starting at `first`; outside counts as 0.
    const auto box = [&](std::size_t first, int count, std::size_t stride, int radius) {
        // The copy is needed because results overwrite values that the sum must still subtract
        // later.
        line.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            line[static_cast<std::size_t>(i)] = values[first + static_cast<std::size_t>(i) * stride];
        }
        double sum = 0;
        for (int i = 0; i < std::min(radius, count); ++i) {
            sum += line[static_cast<std::size_t>(i)];
        }
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) {
                sum += line[static_cast<std::size_t>(i + radius)];
            }
            if (i - radius - 1 >= 0) {
                sum -= line[static_cast<std::size_t>(i - radius - 1)];
            }
            values[first + static_cast<std::size_t>(i) * stride] = static_cast<float>(sum) * scale;
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        const int radius = ((pass < lowerCount ? lower : lower + 2) - 1) / 2;
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            box(static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width, 1, radius);
        }
        for (int x = 0; x < width; ++x) {
            box(static_cast<std::size_t>(x), height, static_cast<std::size_t>(width), radius);
        }
    }
}

}  // namespace vyn
