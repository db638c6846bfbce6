#include "uikit/UITableViewCell.hpp"

namespace vyn {

UITableViewCell::UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect(0, 0, 320, 44)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<UIView>(CGRect(0, 0, 320, 44))) {
    addSubview(contentView_);
}

UILabel& UITableViewCell::textLabel() {
    if (textLabel_ == nullptr) {
        textLabel_ = std::make_shared<UILabel>();
        contentView_->addSubview(textLabel_);
    }
    return *textLabel_;
}

UILabel& UITableViewCell::detailTextLabel() {
    if (detailTextLabel_ == nullptr) {
        detailTextLabel_ = std::make_shared<UILabel>();
        contentView_->addSubview(detailTextLabel_);
    }
    return *detailTextLabel_;
}

UIImageView& UITableViewCell::imageView() {
    if (imageView_ == nullptr) {
        imageView_ = std::make_shared<UIImageView>();
        contentView_->addSubview(imageView_);
    }
    return *imageView_;
}

void UITableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
}

void UITableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
}

void UITableViewCell::prepareForReuse() {
    selected_ = false;
    highlighted_ = false;
}

void UITableViewCell::layoutSubviews() {
    contentView_->setFrame(bounds());
}

}  // namespace vyn
