#pragma once

#include <memory>
#include <string>

#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// large: 32 points of white above a white card holding a title1 title; small: a grey card from the top
// holding an upper-case title2 title inset 8 and 4, with 8 points of white below; largeWithSubtitle: as
// large, with a wrapping caption subtitle 2 points below the title.
enum class ZTableSectionHeaderStyle { large, small, largeWithSubtitle };

// The heading a list shows above a section: a card with 4-point corners, inset 16 points from the sides.
class ZTableSectionHeaderView : public ZUIView {
public:
    explicit ZTableSectionHeaderView(ZTableSectionHeaderStyle style);

    void setTitle(const std::string& title);
    // Only the largeWithSubtitle style has a subtitle; the others ignore it.
    void setSubTitle(const std::string& subTitle);
    // The title's line limit (0 for none); one line until set.
    void setNumberOfLines(int lines);

    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }
    const std::shared_ptr<ZUIView>& backgroundView() const { return backgroundView_; }

private:
    void setViews(ZTableSectionHeaderStyle style);
    void createBackgroundView(ZTableSectionHeaderStyle style);
    void createTitleLabel(ZTableSectionHeaderStyle style);
    void createSubtitleLabel(ZTableSectionHeaderStyle style);

    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
    std::shared_ptr<ZUIView> backgroundView_;
};

}  // namespace vyn
