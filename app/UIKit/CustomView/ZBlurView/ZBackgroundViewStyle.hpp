#pragma once

#include <memory>
#include <variant>

#include "foundation/NSObject.hpp"
#include "uikit/UIBlurEffect.hpp"

namespace vyn {

// The looks of a backdrop: none, dimmed, or a platform blur. Presets are made once and shared.
class ZBackgroundViewStyle : public NSObject {
public:
    struct Blurred {
        UIBlurEffect::Style style;
        bool isDark;
    };
    struct None {};
    struct Dimmed {};
    using Style = std::variant<Blurred, None, Dimmed>;

    explicit ZBackgroundViewStyle(Style rawValue) : rawValue_(rawValue) {}

    const Style& rawValue() const { return rawValue_; }
    // True for none and dimmed; the carried flag for a blur.
    bool isDark() const;

    static const std::shared_ptr<ZBackgroundViewStyle>& none();
    static const std::shared_ptr<ZBackgroundViewStyle>& dimmed();
    static const std::shared_ptr<ZBackgroundViewStyle>& blurredLight();
    static const std::shared_ptr<ZBackgroundViewStyle>& blurredExtraLight();
    static const std::shared_ptr<ZBackgroundViewStyle>& blurredDark();
    static std::shared_ptr<ZBackgroundViewStyle> blurred(UIBlurEffect::Style style, bool isDark);

private:
    Style rawValue_;
};

}  // namespace vyn
