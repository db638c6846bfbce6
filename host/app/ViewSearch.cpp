#include "ViewSearch.hpp"

#include "uikit/UIButton.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {
namespace {

std::optional<std::string> shownText(const UIView& view) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        return label->text();
    }
    if (const auto* button = dynamic_cast<const UIButton*>(&view)) {
        return button->currentTitle();
    }
    return std::nullopt;
}

void collect(UIView& view, std::vector<std::string>& texts) {
    if (view.isHidden() || view.alpha() <= 0) {
        return;
    }
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        if (const auto text = label->text(); text && !text->empty()) {
            texts.push_back(*text);
        }
    }
    for (const auto& subview : view.subviews()) {
        collect(*subview, texts);
    }
}

}  // namespace

UIView* ViewSearch::findText(UIView& root, const std::string& text) {
    if (!isShown(root)) {
        return nullptr;
    }
    if (shownText(root) == text) {
        return &root;
    }
    for (const auto& subview : root.subviews()) {
        if (auto* found = findText(*subview, text)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::string> ViewSearch::texts(UIView& root) {
    std::vector<std::string> texts;
    collect(root, texts);
    return texts;
}

}  // namespace vyn
