#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Live/TripScore/TimeViewType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// One time line of a trip card: a status mark (a green dot for the start, a red square for the end) in front
// of a time text. Also used by the past-trips list.
class LiveTripTimeView : public ZUIView {
public:
    explicit LiveTripTimeView(TimeViewType type);

    // Without the status the mark and its gap collapse to 0, so the text starts at the leading edge.
    void setText(const std::optional<std::string>& text, bool showStatus = true);
    void setTextColor(const UIColor& color);

    std::optional<TimeViewType> type() const { return type_; }
    const std::shared_ptr<ZUIView>& statusIconView() const { return statusIconView_; }
    const std::shared_ptr<ZLabel>& label() const { return label_; }

private:
    std::shared_ptr<ZUIView> statusIconView_;
    std::shared_ptr<ZLabel> label_;
    std::shared_ptr<NSLayoutConstraint> markTrailing_;
    std::optional<TimeViewType> type_;
};

}  // namespace vyn
