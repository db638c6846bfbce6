#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// The centre of an arc gauge: a large score over a small upper-case subtitle, both centred and green. The
// view is exactly as large as its two texts.
class ZScoreView : public ZUIView {
public:
    explicit ZScoreView(const CGRect& frame = CGRect::zero());

    void set(const std::string& title, const std::string& subTitle);

    const std::shared_ptr<ZLabel>& headerLabel() const { return headerLabel_; }
    const std::shared_ptr<ZLabel>& subHeaderLabel() const { return subHeaderLabel_; }

private:
    std::shared_ptr<ZLabel> headerLabel_;
    std::shared_ptr<ZLabel> subHeaderLabel_;
};

}  // namespace vyn
