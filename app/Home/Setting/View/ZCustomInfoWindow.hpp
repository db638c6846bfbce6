#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// A marker's info window: a dark bubble with a white title and a grey second line over an arrow that points
// down to the marker.
class ZCustomInfoWindow : public ZUIView {
public:
    ZCustomInfoWindow(const CGRect& frame, std::string title, std::string subtitle);
    explicit ZCustomInfoWindow(const CGRect& frame);

    const std::shared_ptr<ZUIView>& mainContentView() const { return mainContentView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ZImageView>& infoWindowArrowImageView() const { return infoWindowArrowImageView_; }

private:
    void setupViews();
    void createContentView();
    void createTitleLabel();
    void createSubtitleLabel();
    void createArrow();

    std::shared_ptr<ZUIView> mainContentView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subtitleLabel_;
    std::shared_ptr<ZImageView> infoWindowArrowImageView_;
    std::string title_;
    std::string subtitle_;
};

}  // namespace vyn
