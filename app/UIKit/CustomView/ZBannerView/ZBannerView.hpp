#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZBannerView/ZBannerViewType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// A promotional banner: header and sub-header at the top left, an illustration in the bottom-right corner.
// Never shorter than the picture, and the texts end at least 16 points above the bottom. Main thread only.
class ZBannerView : public ZUIView {
public:
    explicit ZBannerView(ZBannerViewType type = ZBannerViewType::small);

    // Absent texts show empty; an absent or unparsable address clears the picture, a valid one keeps it.
    void config(const std::optional<std::string>& title, const std::optional<std::string>& subTitle,
                const std::optional<std::string>& imageUrl);

    const std::shared_ptr<ZLabel>& headerLabel() const { return headerLabel_; }
    const std::shared_ptr<ZLabel>& subHeaderLabel() const { return subHeaderLabel_; }
    const std::shared_ptr<ZImageView>& imgView() const { return imgView_; }

private:
    void setupView(ZBannerViewType type);
    void createImageView(ZBannerViewType type);
    void createHeaderLabel(ZBannerViewType type);
    void createSubHeaderLabel(ZBannerViewType type);

    std::shared_ptr<ZLabel> headerLabel_;
    std::shared_ptr<ZLabel> subHeaderLabel_;
    std::shared_ptr<ZImageView> imgView_;
};

}  // namespace vyn
