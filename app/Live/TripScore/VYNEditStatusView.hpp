#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZSheetViewController/ZSheetErrorProtocol.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// The result of a trip removal, shown in a bottom sheet: a green "Trip successfully updated!" with "Trip
// edit has been recorded", or a red "Trip edit Failed!" over the failure's message. 100 points high.
class VYNEditStatusView : public ZUIView, public ZSheetErrorProtocol {
public:
    VYNEditStatusView(bool isSuccess, std::optional<std::string> errorMessage);

    std::shared_ptr<ZError> error() const override { return error_; }
    const std::shared_ptr<ZLabel>& headerLabel() const { return headerLabel_; }
    const std::shared_ptr<ZLabel>& bodyLabel() const { return bodyLabel_; }

private:
    void setupView();

    std::shared_ptr<ZError> error_;
    std::shared_ptr<ZLabel> headerLabel_;
    std::shared_ptr<ZLabel> bodyLabel_;
    std::optional<bool> isSuccess_;
    std::optional<std::string> errorMessage_;
};

}  // namespace vyn
