/*
 * Uses a single constant to build the snippet through the base constructor and to answer the
 * virtual getter, keeping both in step.
 */
#include "UIKit/UITableView/UITableViewCell/ZSmallSnippetViewTVC.hpp"

namespace vyn {

namespace {

constexpr ZSnippetViewTVC::Configuration kSmall{ZSnippetViewType::small, ZFontType::button2,
                                                ZFontType::body2};

}  // namespace

ZSmallSnippetViewTVC::ZSmallSnippetViewTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZSnippetViewTVC(kSmall, style, std::move(reuseIdentifier)) {
    // Needed because the hairline starts out visible.
    setShowBottomSeparator(false);
}

ZSnippetViewTVC::Configuration ZSmallSnippetViewTVC::snippetViewConfiguration() const {
    return kSmall;
}

}  // namespace vyn
