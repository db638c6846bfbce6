#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class ZImageView;
class ZLabel;
class ZRadioButton;

// One reason of the removal sheet: the reason's image, its display text and a radio button. A reason text
// of no known case shows no image and no text. Its views sit above the content view, so the radio button
// stays tappable while the content view takes no touches.
class RemoveTripTypeCell : public ZTableViewCell {
public:
    // What a tap on the radio button does; the sheet makes it choose the row.
    using RadioTapped = std::function<void()>;

    explicit RemoveTripTypeCell(std::string reason);
    explicit RemoveTripTypeCell(CellStyle style = CellStyle::defaultStyle,
                                std::optional<std::string> reuseIdentifier = std::nullopt);

    void selectCell();
    void unselectCell();
    void setRadioTapped(RadioTapped action) { radioTapped_ = std::move(action); }

    const std::shared_ptr<ZImageView>& icon() const { return icon_; }
    const std::shared_ptr<ZLabel>& removeTripReasonLabel() const { return removeTripReasonLabel_; }
    const std::shared_ptr<ZRadioButton>& radioButton() const { return radioButton_; }
    const std::optional<std::string>& displayText() const { return displayText_; }

private:
    void setupView();
    void radioButtonTapped();

    std::shared_ptr<ZImageView> icon_;
    std::shared_ptr<ZLabel> removeTripReasonLabel_;
    std::shared_ptr<ZRadioButton> radioButton_;
    std::optional<std::string> displayText_;
    std::optional<std::string> removalReason_;
    RadioTapped radioTapped_;
};

}  // namespace vyn
