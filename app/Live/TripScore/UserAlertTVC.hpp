#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class ZSnippetView;
class ZUIView;

// The permission row: a red band with a white location glyph, title and subtitle and a white arrow at its
// trailing end. It takes no touch of its own; the tab's row selection opens the system settings.
class UserAlertTVC : public ZTableViewCell {
public:
    static constexpr CGFloat bandHeight = 104;

    explicit UserAlertTVC(CellStyle style = CellStyle::defaultStyle,
                          std::optional<std::string> reuseIdentifier = std::nullopt);

    void config(const std::string& title, const std::string& subtitle);

    const std::shared_ptr<ZUIView>& overlayView() const { return overlayView_; }
    const std::shared_ptr<ZSnippetView>& mainSnippetView() const { return mainSnippetView_; }
    const std::shared_ptr<ZSnippetView>& iconSnippetView() const { return iconSnippetView_; }

private:
    void placeViews();

    std::shared_ptr<ZUIView> overlayView_;
    std::shared_ptr<ZSnippetView> mainSnippetView_;
    std::shared_ptr<ZSnippetView> iconSnippetView_;
};

}  // namespace vyn
