#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZErrorView/ZErrorVMProtocol.hpp"
#include "UIKit/ErrorView/ZError.hpp"

namespace vyn {

// The full-screen error state of every data screen: the record's title and message (the generic ones when
// it has none), the no-internet picture for the offline code and the server-error one otherwise, and always
// a "Retry" button, which runs the record's own action when the screen gave it one.
class VYNTripErrorVM : public ZErrorVMProtocol {
public:
    explicit VYNTripErrorVM(std::shared_ptr<ZError> error);

    std::shared_ptr<ZError> error() const override { return error_; }
    void setError(std::shared_ptr<ZError> error) override { error_ = std::move(error); }
    std::string title() const override;
    std::string subTitle() const override;
    std::shared_ptr<UIImage> image() const override;
    std::optional<std::string> imageUrl() const override { return std::nullopt; }
    std::string actionText() const override;
    bool showAction() const override { return true; }

private:
    std::shared_ptr<ZError> error_;
};

// The empty states of the lists, new records without an action at every call: no trips yet, no alerts yet.
std::shared_ptr<ZError> tripsEmptyView();
std::shared_ptr<ZError> alertsEmptyView();

}  // namespace vyn
