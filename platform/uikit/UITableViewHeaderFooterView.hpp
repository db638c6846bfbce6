/*
 * Pairs a content view that fills the header or footer with a label made on demand.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UILabel.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A reusable section header or footer of a table.
class UITableViewHeaderFooterView : public UIView {
public:
    explicit UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier = std::nullopt);

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    UIView& contentView() const { return *contentView_; }
    UILabel& textLabel();

    // Does nothing here, so a subclass that keeps state clears it in an override.
    virtual void prepareForReuse() {}
    // An override has to call this one, or size the content view itself.
    void layoutSubviews() override { contentView_->setFrame(bounds()); }

private:
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_ = std::make_shared<UIView>();
    std::shared_ptr<UILabel> textLabel_;
};

}  // namespace vyn
