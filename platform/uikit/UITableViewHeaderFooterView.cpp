/*
 * Attaches the content view on construction and creates the label inside it on first request.
 */
#include "uikit/UITableViewHeaderFooterView.hpp"

namespace vyn {

UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)) {
    // The content view's member initialiser has already run here.
    addSubview(contentView_);
}

UILabel& UITableViewHeaderFooterView::textLabel() {
    if (textLabel_ == nullptr) {
        textLabel_ = std::make_shared<UILabel>();
        contentView_->addSubview(textLabel_);
    }
    return *textLabel_;
}

}  // namespace vyn
