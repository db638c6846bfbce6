#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class LiveTripTimeView;
class ZLabelView;

// The last trip's card: the start line over the end line, and the score chip at the trailing end.
class LiveTripStatusView : public ZUIView {
public:
    LiveTripStatusView();

    void config(const std::optional<std::string>& starts, const std::optional<std::string>& ends,
                const std::optional<std::string>& score, const UIColor& scoreLabelColor);

    const std::shared_ptr<LiveTripTimeView>& startsView() const { return startsView_; }
    const std::shared_ptr<LiveTripTimeView>& endsView() const { return endsView_; }
    const std::shared_ptr<ZLabelView>& scoreLabel() const { return scoreLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<LiveTripTimeView> startsView_;
    std::shared_ptr<LiveTripTimeView> endsView_;
    std::shared_ptr<ZLabelView> scoreLabel_;
};

}  // namespace vyn
