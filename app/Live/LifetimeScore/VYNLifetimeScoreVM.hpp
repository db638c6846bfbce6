#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "uikit/IndexPath.hpp"
#include "uikit/UIImage.hpp"
#include "vyncore/VynCoreVYNLifetimeScoreVO.hpp"

namespace vyn {

// What the lifetime tab shows of the lifetime block: gauge values, centre texts, trip figures, disclaimer,
// caption and performance tips, computed afresh from the block on every read. The numbers are passed on
// unclamped (the gauges bound them). Main thread only.
class VYNLifetimeScoreVM {
public:
    using Tips = std::vector<std::shared_ptr<VynCoreVYNPerformanceTipVO>>;

    explicit VYNLifetimeScoreVM(std::shared_ptr<VynCoreVYNLifetimeScoreVO> data);

    // True without a block, without a score or without a tips list (an empty list is a list).
    bool showEmptyView() const;
    int score() const;
    int weeklyScore() const;
    std::string scoreText() const;
    std::string disclaimer() const;
    std::string headerText() const;
    // "0" only when absent.
    std::string kilometers() const;
    std::string trips() const;
    std::optional<Tips> perfomanceTips() const;
    int numberOfEvents() const;
    std::shared_ptr<UIImage> eventImage(const IndexPath& indexPath) const;
    std::shared_ptr<UIImage> categoryImage(const IndexPath& indexPath) const;
    std::string title(const IndexPath& indexPath) const;
    std::string subtitle(const IndexPath& indexPath) const;

private:
    std::shared_ptr<VynCoreVYNPerformanceTipVO> tip(const IndexPath& indexPath) const;

    std::shared_ptr<VynCoreVYNLifetimeScoreVO> data_;
};

}  // namespace vyn
