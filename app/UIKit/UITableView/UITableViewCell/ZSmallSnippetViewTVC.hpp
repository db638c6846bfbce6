#pragma once

#include "UIKit/UITableView/UITableViewCell/ZSnippetViewTVC.hpp"

namespace vyn {

// The snippet row with the small snippet layout and no bottom hairline.
class ZSmallSnippetViewTVC : public ZSnippetViewTVC {
public:
    explicit ZSmallSnippetViewTVC(CellStyle style = CellStyle::defaultStyle,
                                  std::optional<std::string> reuseIdentifier = std::nullopt);

    Configuration snippetViewConfiguration() const override;
};

}  // namespace vyn
