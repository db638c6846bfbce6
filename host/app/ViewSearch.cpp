/*
 * Walks a view tree depth first, parents before their subviews, and compares or gathers the text
 * its views show. Both walks stop at a hidden or fully transparent view, so nothing beneath it is
 * reached. All view text passes through readable() first, which drops icon characters and outer
 * spaces.
 */
#include "ViewSearch.hpp"

#include "uikit/UIButton.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {
namespace {

// Gives nothing for a view without text, which is distinct from an empty text: findText() with ""
// does not match a label whose text is unset.
std::optional<std::string> shownText(const UIView& view) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        return label->text() ? std::optional(ViewSearch::readable(*label->text())) : std::nullopt;
    }
    if (const auto* button = dynamic_cast<const UIButton*>(&view)) {
        const auto title = button->currentTitle();
        return title ? std::optional(ViewSearch::readable(*title)) : std::nullopt;
    }
    return std::nullopt;
}

// Adds labels only. A button contributes its title here only through a label among its subviews.
void collect(UIView& view, std::vector<std::string>& texts) {
    if (view.isHidden() || view.alpha() <= 0) {
        return;
    }
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
        if (const auto text = label->text(); text && !ViewSearch::readable(*text).empty()) {
            texts.push_back(ViewSearch::readable(*text));
        }
    }
    for (const auto& subview : view.subviews()) {
        collect(*subview, texts);
    }
}

// An icon is a character of the private-use area (U+E000 to U+F8FF) drawn with the icon font.
bool startsIcon(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    return at + 2 < text.size() && (byte(at) == 0xEE || (byte(at) == 0xEF && byte(at + 1) < 0xA4));
}

}  // namespace

std::string ViewSearch::readable(const std::string& text) {
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsIcon(text, i)) {
            // Skips two bytes here and the third through the loop's own increment.
            i += 2;
        } else {
            words += text[i];
        }
    }
    const auto first = words.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : words.substr(first, words.find_last_not_of(' ') - first + 1);
}

// `text` is compared as given, so it must already be in readable() form: a search text with an
// icon or outer spaces finds nothing.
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
