#pragma once

namespace vyn {

// A blur of what lies behind a view, in one of the platform's styles. A value.
struct UIBlurEffect {
    enum class Style { extraLight, light, dark, regular, prominent, systemMaterial, systemThinMaterial };
    Style style = Style::regular;
    bool operator==(const UIBlurEffect&) const = default;
};

}  // namespace vyn
