#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A row of a table. Content goes into `contentView`; the built-in labels and image view are made on first
// use inside it. A cell is reused: before a dequeue hands it out again, `prepareForReuse` runs.
class UITableViewCell : public UIView {
public:
    enum class CellStyle { defaultStyle, value1, value2, subtitle };
    enum class SelectionStyle { none, blue, gray, defaultStyle };
    enum class AccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };

    // 320 x 44 points until the table places it.
    explicit UITableViewCell(CellStyle style = CellStyle::defaultStyle,
                             std::optional<std::string> reuseIdentifier = std::nullopt);

    CellStyle style() const { return style_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    UIView& contentView() const { return *contentView_; }
    UILabel& textLabel();
    // For the value and subtitle styles.
    UILabel& detailTextLabel();
    UIImageView& imageView();

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }
    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type) { accessoryType_ = type; }
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const UIEdgeInsets& inset) { separatorInset_ = inset; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated);

    // Runs before the table hands the cell out again.
    virtual void prepareForReuse();
    void layoutSubviews() override;

private:
    void layoutBuiltInContent();

    CellStyle style_;
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    SelectionStyle selectionStyle_ = SelectionStyle::defaultStyle;
    AccessoryType accessoryType_ = AccessoryType::none;
    UIEdgeInsets separatorInset_{0, 15, 0, 0};
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace vyn
