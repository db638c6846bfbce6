/*
 * Turns an optional data block, whose fields are optional as well, into plain values for the
 * views. Getters for numbers and text replace a missing block or field with a default, while the
 * per-tip getters go through tip(), which does the bounds check. Nothing is cached or changed
 * here.
 */
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"

#include "Live/TripScore/SharedEnumAppearance.hpp"

namespace vyn {

VYNLifetimeScoreVM::VYNLifetimeScoreVM(std::shared_ptr<VynCoreVYNLifetimeScoreVO> data)
    : data_(std::move(data)) {}

bool VYNLifetimeScoreVM::showEmptyView() const {
    // The null test comes first because the other two dereference the block. An empty tips list
    // passes, so a score with no tips still shows the table.
    return !data_ || !data_->score() || !data_->performanceTips();
}

int VYNLifetimeScoreVM::score() const {
    // A missing score and a real 0 look the same here; showEmptyView tells them apart.
    return data_ ? data_->score().value_or(0) : 0;
}

int VYNLifetimeScoreVM::weeklyScore() const {
    return data_ ? data_->weekScore().value_or(0) : 0;
}

std::string VYNLifetimeScoreVM::scoreText() const {
    return data_ ? data_->scoreSubtitle().value_or("") : "";
}

std::string VYNLifetimeScoreVM::disclaimer() const {
    return data_ ? data_->disclaimer().value_or("") : "";
}

std::string VYNLifetimeScoreVM::headerText() const {
    return data_ ? data_->title().value_or("") : "";
}

std::string VYNLifetimeScoreVM::kilometers() const {
    return data_ ? data_->kms().value_or("0") : "0";
}

std::string VYNLifetimeScoreVM::trips() const {
    return data_ ? data_->trips().value_or("0") : "0";
}

std::optional<VYNLifetimeScoreVM::Tips> VYNLifetimeScoreVM::perfomanceTips() const {
    return data_ ? data_->performanceTips() : std::nullopt;
}

int VYNLifetimeScoreVM::numberOfEvents() const {
    const auto tips = perfomanceTips();
    // Gives 0 for a missing list as well as for an empty one.
    return tips ? static_cast<int>(tips->size()) : 0;
}

std::shared_ptr<VynCoreVYNPerformanceTipVO> VYNLifetimeScoreVM::tip(const IndexPath& indexPath) const {
    // perfomanceTips returns by value, so each lookup works on its own list of shared pointers.
    const auto tips = perfomanceTips();
    // A negative item wraps to a huge unsigned value (-1 becomes the largest size_t), so the
    // single upper bound check below rejects it too.
    const auto item = static_cast<std::size_t>(indexPath.item());
    return tips && item < tips->size() ? (*tips)[item] : nullptr;
}

std::shared_ptr<UIImage> VYNLifetimeScoreVM::eventImage(const IndexPath& indexPath) const {
    const auto entry = tip(indexPath);
    // The result is nullptr when the index is out of range, the entry is null or the tip has no
    // alert type.
    return entry && entry->alertType() ? lifetimeAlertImage(*entry->alertType()) : nullptr;
}

std::shared_ptr<UIImage> VYNLifetimeScoreVM::categoryImage(const IndexPath& indexPath) const {
    const auto entry = tip(indexPath);
    return entry && entry->category() ? image(*entry->category()) : nullptr;
}

std::string VYNLifetimeScoreVM::title(const IndexPath& indexPath) const {
    const auto entry = tip(indexPath);
    // An index without a tip gives the same empty string as a tip without a title.
    return entry ? entry->title().value_or("") : "";
}

std::string VYNLifetimeScoreVM::subtitle(const IndexPath& indexPath) const {
    const auto entry = tip(indexPath);
    return entry ? entry->description_().value_or("") : "";
}

}  // namespace vyn
