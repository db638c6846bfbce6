#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyn {

// The entries of an exported enumeration, one object per entry of the layer's own enumeration, in
// declaration order. `make(name, ordinal)` makes one entry object (the face's constructor is its own).
template <class Face, class Internal, std::size_t N, class Make>
std::vector<std::shared_ptr<Face>> makeEnumFaceEntries(const std::array<Internal, N>& all, Make make) {
    std::vector<std::shared_ptr<Face>> made;
    made.reserve(N);
    for (auto entry : all) {
        made.push_back(make(std::string(name(entry)), static_cast<std::int32_t>(entry)));
    }
    return made;
}

}  // namespace vyn
