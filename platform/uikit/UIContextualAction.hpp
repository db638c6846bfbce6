#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/NSObject.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class UIView;

// One button revealed by swiping a table row. Its handler gets the action, the view it was shown in and a
// completion to call with whether it did its job.
class UIContextualAction : public NSObject {
public:
    enum class Style { normal, destructive };
    using Handler =
        std::function<void(UIContextualAction&, UIView& sourceView, std::function<void(bool)> completion)>;

    UIContextualAction(Style style, std::optional<std::string> title, Handler handler)
        : style_(style), title_(std::move(title)), handler_(std::move(handler)) {}

    Style style() const { return style_; }
    const std::optional<std::string>& title() const { return title_; }
    const Handler& handler() const { return handler_; }
    std::optional<UIColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<UIColor> color) { backgroundColor_ = color; }
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }

private:
    Style style_;
    std::optional<std::string> title_;
    Handler handler_;
    std::optional<UIColor> backgroundColor_;
    std::shared_ptr<UIImage> image_;
};

}  // namespace vyn
