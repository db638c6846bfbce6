#pragma once

#include <memory>
#include <vector>

#include "foundation/NSObject.hpp"
#include "uikit/UIContextualAction.hpp"

namespace vyn {

// The actions a swipe on a table row reveals, the first one nearest the swiped edge.
class UISwipeActionsConfiguration : public NSObject {
public:
    explicit UISwipeActionsConfiguration(std::vector<std::shared_ptr<UIContextualAction>> actions)
        : actions_(std::move(actions)) {}

    const std::vector<std::shared_ptr<UIContextualAction>>& actions() const { return actions_; }
    bool performsFirstActionWithFullSwipe() const { return performsFirstAction_; }
    void setPerformsFirstActionWithFullSwipe(bool performs) { performsFirstAction_ = performs; }

private:
    std::vector<std::shared_ptr<UIContextualAction>> actions_;
    bool performsFirstAction_ = true;
};

}  // namespace vyn
