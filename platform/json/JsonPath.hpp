#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vyn {

// Where a reader or writer is inside a value, kept as cheap steps and spelt out only when something fails.
class JsonPath {
public:
    // `key` must outlive the step (the bindings pass their own string literals).
    void pushKey(std::string_view key) { steps_.push_back({key, 0}); }
    void pushIndex(std::size_t index) { steps_.push_back({{}, index}); }
    void pop() { steps_.pop_back(); }

    // "$", then ".key" or "[index]" per step.
    std::string toString() const;

private:
    struct Step {
        std::string_view key;  // empty for an array index
        std::size_t index;
    };
    std::vector<Step> steps_;
};

}  // namespace vyn
