#pragma once

#include <vector>

namespace vyn {

// A Gaussian blur of one channel of values: three box blurs each way, which come within a few percent of a
// Gaussian of deviation `sigma`. Outside the values counts as 0.
class GaussianBlur {
public:
    // Blurs `values` (width x height, row-major) in place; `sigma` in values.
    static void apply(std::vector<float>& values, int width, int height, double sigma);
};

}  // namespace vyn
