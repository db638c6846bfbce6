/*
 * Lays out the header in two stages. The constructor builds the panels, gauges, disclaimer box and
 * legend with their constraints; config() then passes the scores and texts on and adds the trip
 * box, which needs its texts when made. The constraints run across the panels, so the views are
 * tied to one another and not just to their parents.
 */
#include "Live/LifetimeScore/LifetimeScoreHeaderView.hpp"

#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "Live/LifetimeScore/ZArcLifeTimeProgressBar.hpp"
#include "Live/LifetimeScore/ZArcProgressBar.hpp"
#include "Live/LifetimeScore/ZInsightsLegendView.hpp"
#include "Live/LifetimeScore/ZTripInfoView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZInfoView/ZInfoView.hpp"
#include "uikit/NSLayoutConstraint.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

namespace {

constexpr CGFloat lowerPanelHeight = 100;
constexpr CGFloat tripInfoHeight = 96;

}  // namespace

// The order matters: the gauges and the disclaimer box are constrained to the panels, and the
// legend to the weekly gauge, so those must exist first.
LifetimeScoreHeaderView::LifetimeScoreHeaderView() {
    createPanels();
    createGauges();
    createInfoView();
    createLegend();
}

void LifetimeScoreHeaderView::createPanels() {
    mainBackgroundView_ = std::make_shared<ZUIView>();
    mainBackgroundView_->setBackgroundColor(ZColor::white());
    tripInfoBackgroundView_ = std::make_shared<ZUIView>();
    addSubview(mainBackgroundView_);
    // Added after the white panel and so drawn over it, which keeps the upper half of the
    // disclaimer box, a child of this panel, visible where it overlaps the white.
    addSubview(tripInfoBackgroundView_);
    setTopConstraint(*mainBackgroundView_, *this, 0);
    setSameLeadingTrailingConstraints(*mainBackgroundView_, *this, 0);
    setHeightConstraint(*mainBackgroundView_, gaugePanelHeight);
    setSameConstraintViewBelowView(*tripInfoBackgroundView_, *mainBackgroundView_, 0);
    setHeightConstraint(*tripInfoBackgroundView_, lowerPanelHeight);
}

void LifetimeScoreHeaderView::createGauges() {
    weeklyArcView_ = std::make_shared<ZArcProgressBar>();
    lifetimeArcView_ = std::make_shared<ZArcLifeTimeProgressBar>();
    mainBackgroundView_->addSubview(weeklyArcView_);
    mainBackgroundView_->addSubview(lifetimeArcView_);
    setTopConstraint(*weeklyArcView_, *mainBackgroundView_, Padding::k16);
    setCenterXConstraint(*weeklyArcView_, *mainBackgroundView_, 0);
    weeklyArcView_->config(ZColor::evergreen06(), ZColor::evergreen06(), ZColor::phantomgrey02());
    // Both gauges share a centre line; the larger top inset starts the lifetime gauge lower,
    // inside the weekly one.
    setTopConstraint(*lifetimeArcView_, *mainBackgroundView_, Padding::k32);
    setCenterXConstraint(*lifetimeArcView_, *mainBackgroundView_, 0);
    lifetimeArcView_->config(ZColor::purple(), ZColor::purple(), ZColor::phantomgrey02());
}

// The box hangs half over the white panel: its centre sits on the panel's lower edge.
void LifetimeScoreHeaderView::createInfoView() {
    infoView_ = std::make_shared<ZInfoView>();
    tripInfoBackgroundView_->addSubview(infoView_);
    // This constraint is made directly on the anchors, so the autoresizing mask must not add
    // constraints of its own that would conflict with it.
    infoView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The two views have different parents, which Auto Layout allows because both panels are
    // subviews of this header; activating it before the box is in the tree would fail.
    infoView_->centerYAnchor().constraintEqualTo(mainBackgroundView_->bottomAnchor(), 0)->setActive(true);
    setLeadingConstraint(*infoView_, *mainBackgroundView_, Padding::k16);
    setTrailingConstraint(*infoView_, *mainBackgroundView_, Padding::k16);
}

void LifetimeScoreHeaderView::createLegend() {
    legendView_ = std::make_shared<UIStackView>();
    legendView_->setAxis(NSLayoutConstraint::Axis::horizontal);
    legendView_->setBackgroundColor(UIColor::purple());
    legendView_->setSpacing(rawValue(Padding::k100));
    legendView_->addArrangedSubview(std::make_shared<ZInsightsLegendView>(InsightsType::weekly));
    legendView_->addArrangedSubview(std::make_shared<ZInsightsLegendView>(InsightsType::lifetime));
    mainBackgroundView_->addSubview(legendView_);
    // Placed by the weekly gauge's lower edge, so the legend moves with that gauge.
    setBelowView(*legendView_, *weeklyArcView_, Padding::k32);
    setLeadingConstraint(*legendView_, *this, Padding::k90);
    setTrailingConstraint(*legendView_, *this, Padding::k90);
}

// Call once, after construction: each call makes and adds a new trip box.
void LifetimeScoreHeaderView::config(const VYNLifetimeScoreVM& viewModel) {
    weeklyArcView_->set(viewModel.weeklyScore());
    // The text in the middle belongs to the weekly gauge's view but shows the lifetime score, the
    // same value that drives the inner gauge below.
    weeklyArcView_->set(std::to_string(viewModel.score()), viewModel.scoreText());
    kmsText_ = viewModel.kilometers();
    tripsText_ = viewModel.trips();
    headerText_ = viewModel.headerText();
    lifetimeArcView_->set(viewModel.score());
    infoView_->setText(viewModel.disclaimer(), std::nullopt);
    // Comes last because it reads the three texts stored above.
    createTripInfoView();
}

void LifetimeScoreHeaderView::createTripInfoView() {
    tripInfoView_ = std::make_shared<ZTripInfoView>(kmsText_.value_or(""), tripsText_.value_or(""),
                                                    headerText_.value_or(""));
    tripInfoBackgroundView_->addSubview(tripInfoView_);
    setLeadingConstraint(*tripInfoView_, *infoView_, 0);
    setTrailingConstraint(*tripInfoView_, *infoView_, 0);
    setBelowView(*tripInfoView_, *infoView_, Padding::k24);
    setHeightConstraint(*tripInfoView_, tripInfoHeight);
    // Completes the chain from the header's top to its bottom, so the content sets the header's
    // height. With k24 and k16 as 24 and 16 points and a disclaimer box 60 high, that is 280 + 30
    // + 24 + 96 + 16 = 446.
    setBottomConstraint(*tripInfoView_, *this, Padding::k16);
}

}  // namespace vyn
