/*
 * Answers false for whichever action is asked about, ignoring the sender.
 */
#include "UIKit/TextField/ZMDCTextField.hpp"

namespace vyn {

bool ZMDCTextField::canPerformAction(const std::string&, const NSObject*) const {
    return false;
}

}  // namespace vyn
