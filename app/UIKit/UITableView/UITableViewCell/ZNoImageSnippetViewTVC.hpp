#pragma once

#include "UIKit/UITableView/UITableViewCell/ZSnippetViewTVC.hpp"

namespace vyn {

// The snippet row with the noImage snippet layout and no bottom hairline.
class ZNoImageSnippetViewTVC : public ZSnippetViewTVC {
public:
    explicit ZNoImageSnippetViewTVC(CellStyle style = CellStyle::defaultStyle,
                                    std::optional<std::string> reuseIdentifier = std::nullopt);

    Configuration snippetViewConfiguration() const override;
};

}  // namespace vyn
