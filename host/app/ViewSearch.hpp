#pragma once

#include <string>
#include <vector>

#include "uikit/UIView.hpp"

namespace vyn {

// Finds what a person would look for on a screen: a shown text, a shown view of a kind. Hidden views and
// their subtrees are not looked at.
class ViewSearch {
public:
    // The label showing `text`, or the button titled `text`, read as a person reads it (readable()); nullptr
    // when none is shown.
    static UIView* findText(UIView& root, const std::string& text);
    // A shown text without its icons and the spaces around it.
    static std::string readable(const std::string& text);
    // Every shown label's readable text, in tree order; empty ones left out.
    static std::vector<std::string> texts(UIView& root);

    template <class View>
    static View* find(UIView& root) {
        if (!isShown(root)) {
            return nullptr;
        }
        if (auto* found = dynamic_cast<View*>(&root)) {
            return found;
        }
        for (const auto& subview : root.subviews()) {
            if (auto* found = find<View>(*subview)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    static bool isShown(const UIView& view) { return !view.isHidden() && view.alpha() > 0; }
};

}  // namespace vyn
