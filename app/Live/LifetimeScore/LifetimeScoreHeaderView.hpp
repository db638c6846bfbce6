#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class VYNLifetimeScoreVM;
class ZArcLifeTimeProgressBar;
class ZArcProgressBar;
class ZInfoView;

// The header of the lifetime tab: on a white panel the weekly (outer) and lifetime (inner) gauges around the
// lifetime score, the legend under them and the disclaimer box straddling the panel's lower edge; below,
// the trip-performance box. Built empty, then configured once.
class LifetimeScoreHeaderView : public ZUIView {
public:
    static constexpr CGFloat gaugePanelHeight = 280;

    LifetimeScoreHeaderView();

    void config(const VYNLifetimeScoreVM& viewModel);

    const std::shared_ptr<ZUIView>& mainBackgroundView() const { return mainBackgroundView_; }
    const std::shared_ptr<ZArcProgressBar>& weeklyArcView() const { return weeklyArcView_; }
    const std::shared_ptr<ZArcLifeTimeProgressBar>& lifetimeArcView() const { return lifetimeArcView_; }
    const std::shared_ptr<ZInfoView>& infoView() const { return infoView_; }
    const std::shared_ptr<ZUIView>& tripInfoView() const { return tripInfoView_; }
    const std::shared_ptr<UIStackView>& legendView() const { return legendView_; }

private:
    void createPanels();
    void createGauges();
    void createInfoView();
    void createLegend();
    void createTripInfoView();

    std::shared_ptr<ZUIView> mainBackgroundView_;
    std::shared_ptr<ZUIView> tripInfoBackgroundView_;
    std::shared_ptr<ZArcProgressBar> weeklyArcView_;
    std::shared_ptr<ZArcLifeTimeProgressBar> lifetimeArcView_;
    std::shared_ptr<ZInfoView> infoView_;
    std::shared_ptr<ZUIView> tripInfoView_;
    std::shared_ptr<UIStackView> legendView_;
    std::optional<std::string> kmsText_;
    std::optional<std::string> headerText_;
    std::optional<std::string> tripsText_;
};

}  // namespace vyn
