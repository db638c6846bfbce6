#pragma once

#include <memory>
#include <optional>

#include "Live/LifetimeScore/InsightsType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// A legend entry of the lifetime gauges: a coloured 8-point dot and the gauge's name. It has no size of its
// own; the view holding it sizes it.
class ZInsightsLegendView : public ZUIView {
public:
    explicit ZInsightsLegendView(InsightsType type);
    // An entry with no type, dot or text.
    explicit ZInsightsLegendView(const CGRect& frame);

    std::optional<InsightsType> type() const { return type_; }
    // nullptr in an entry made from a frame.
    const std::shared_ptr<ZUIView>& legendCircleView() const { return legendCircleView_; }
    const std::shared_ptr<ZLabel>& legendTextLabel() const { return legendTextLabel_; }

private:
    std::shared_ptr<ZUIView> legendCircleView_;
    std::shared_ptr<ZLabel> legendTextLabel_;
    std::optional<InsightsType> type_;
};

}  // namespace vyn
