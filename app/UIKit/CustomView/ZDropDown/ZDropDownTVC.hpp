#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// A drop-down row: a 32-point picture 24 points in and 12 down, the title 12 points after it and the
// accessory text at the trailing edge, all on one line. No bottom hairline.
class ZDropDownTVC : public ZTableViewCell {
public:
    explicit ZDropDownTVC(CellStyle style = CellStyle::defaultStyle,
                          std::optional<std::string> reuseIdentifier = std::nullopt);

    // The picture only from a parsable address that leaves it as it is; nothing is fetched.
    virtual void config(const std::optional<std::string>& title, const std::optional<std::string>& imgUrl,
                        const std::optional<std::string>& accesoryText);

    void prepareForReuse() override;

    const std::shared_ptr<ZImageView>& imgView() const { return imgView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& accessoryLabel() const { return accessoryLabel_; }

private:
    void setupView();
    void createImageView();
    void createTitleLabel();
    void createAccessoryLabel();

    std::shared_ptr<ZImageView> imgView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> accessoryLabel_;
};

}  // namespace vyn
