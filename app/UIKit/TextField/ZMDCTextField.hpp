#pragma once

#include "material/MDCTextField.hpp"

namespace vyn {

// The Material field of the kit: its edit menu offers nothing, so no text is pasted in or copied out.
class ZMDCTextField : public MDCTextField {
public:
    using MDCTextField::MDCTextField;

    bool canPerformAction(const std::string& action, const NSObject* sender) const override;
};

}  // namespace vyn
