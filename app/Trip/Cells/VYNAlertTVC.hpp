#pragma once

#include <memory>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class VynCoreVYNAlertsVO;
class ZLabel;
class ZSnippetView;
class ZUIView;

// One alert in the alerts list: the kind's icon, title and sub-title on the left, the severity word in its
// colour on the right, on a white strip with the list's grey on both sides. Rows do not react to taps.
class VYNAlertTVC : public ZTableViewCell {
public:
    explicit VYNAlertTVC(CellStyle style = CellStyle::defaultStyle,
                         std::optional<std::string> reuseIdentifier = std::nullopt);

    // Rewrites everything shown, so nothing of an earlier alert survives a reuse.
    void config(const VynCoreVYNAlertsVO& data, const IndexPath& indexPath);

    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ZSnippetView>& snippetView() const { return snippetView_; }
    const std::shared_ptr<ZLabel>& severityLabel() const { return severityLabel_; }

private:
    void setupViews();

    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZSnippetView> snippetView_;
    std::shared_ptr<ZLabel> severityLabel_;
};

}  // namespace vyn
