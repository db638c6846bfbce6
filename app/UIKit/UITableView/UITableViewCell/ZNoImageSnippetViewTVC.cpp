/*
 * Gives one constant to both the base constructor and the virtual getter, so the snippet built and
 * the configuration reported agree.
 */
#include "UIKit/UITableView/UITableViewCell/ZNoImageSnippetViewTVC.hpp"

namespace vyn {

namespace {

constexpr ZSnippetViewTVC::Configuration kNoImage{ZSnippetViewType::noImage, ZFontType::button2,
                                                  ZFontType::body2};

}  // namespace

ZNoImageSnippetViewTVC::ZNoImageSnippetViewTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZSnippetViewTVC(kNoImage, style, std::move(reuseIdentifier)) {
    // The base cell's hairline shows until this call.
    setShowBottomSeparator(false);
}

ZSnippetViewTVC::Configuration ZNoImageSnippetViewTVC::snippetViewConfiguration() const {
    return kNoImage;
}

}  // namespace vyn
