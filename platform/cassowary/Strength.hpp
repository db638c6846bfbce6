#pragma once

namespace vyn {

// How hard the solver tries to satisfy a constraint: a priority from 1 to 1000, where 1000 is required (it
// holds or the constraint is refused). Non-required priorities are compared lexicographically, never
// weighed against each other: one unit of error at a higher priority outweighs any amount of error at all
// lower priorities together.
class Strength {
public:
    static constexpr float requiredPriority = 1000.0F;
    static constexpr float lowestPriority = 1.0F;

    static constexpr Strength required() { return Strength(requiredPriority); }

    constexpr float priority() const { return priority_; }
    constexpr bool isRequired() const { return priority_ >= requiredPriority; }

    friend constexpr bool operator==(Strength, Strength) = default;

private:
    friend Strength strengthForPriority(float priority);
    explicit constexpr Strength(float priority) : priority_(priority) {}

    float priority_;
};

// Maps a layout priority to a strength, clamping it into 1...1000 (anything not a number counts as 1).
Strength strengthForPriority(float priority);

}  // namespace vyn
