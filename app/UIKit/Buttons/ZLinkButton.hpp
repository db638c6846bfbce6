#pragma once

#include <optional>
#include <string>

#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Color/ZLabelColor.hpp"

namespace vyn {

// link: capitalised caption text with a solid underline in the given colour, aligned left; dashed: the text
// as given in the secondary colour, overline style, with a dashed underline, aligned right.
enum class ZLinkButtonType { link, dashed };

// An underlined text link on white, 16 points high. The look is fixed at creation.
class ZLinkButton : public ZButton {
public:
    explicit ZLinkButton(ZLinkButtonType type = ZLinkButtonType::link);

    // Replaces the whole title and sets the alignment again; no title clears it and keeps the alignment.
    virtual void setAttributedText(std::optional<std::string> title,
                                   const UIColor& color = ZLabelColor::accent());

private:
    void setup();

    ZLinkButtonType type_ = ZLinkButtonType::link;
};

}  // namespace vyn
