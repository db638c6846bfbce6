#pragma once

#include <memory>

#include "vyncore/VynCoreZAddressType.hpp"

namespace vyn {

class SettingAddressView;

// The owner of address rows, told which kind of place a row's edit action stands for.
class SettingAddressViewDelegate {
public:
    virtual ~SettingAddressViewDelegate() = default;
    virtual void carAddressSelectionTVC(SettingAddressView& view,
                                        const std::shared_ptr<VynCoreZAddressType>& didTapOnCta) = 0;
};

}  // namespace vyn
