#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// A universally unique identifier. A value type.
class UUID {
public:
    // A new random (version 4) identifier.
    UUID();
    // The identifier written in `text` (hex digits in groups of 8-4-4-4-12, any case), or nothing.
    static std::optional<UUID> fromString(std::string_view text);

    // 36 characters: upper-case hex digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
    std::string UUIDString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const UUID&) const = default;

private:
    explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace vyn
