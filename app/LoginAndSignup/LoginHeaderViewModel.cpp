/*
 * Supplies the fixed colours of the login headers, so a page's own model has to add little more
 * than its texts.
 */
#include "LoginAndSignup/LoginHeaderViewModel.hpp"

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"

namespace vyn {

UIColor LoginHeaderViewModel::headerLabelColor() const {
    return ZLabelColor::primary();
}

UIColor LoginHeaderViewModel::subHeaderLabelColor() const {
    return ZLabelColor::secondary();
}

UIColor LoginHeaderViewModel::headerBackgroundColor() const {
    return ZBackgroundColor::white();
}

}  // namespace vyn
