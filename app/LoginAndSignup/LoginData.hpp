#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/NSMutableAttributedString.hpp"
#include "foundation/NSRange.hpp"
#include "vyncore/VynCoreVYNLoginAssociatedIdentity.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"
#include "vyncore/VynCoreVYNLoginUserType.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"

namespace vyn {

class UITextField;
class ZError;

// A login screen's view of a server answer: the error, or nullptr on success.
using ZErrorCompletion = std::function<void(std::shared_ptr<ZError>)>;

// What one login screen hands the next: the server's answer for a login id and which kind of id it is. A
// phone id is the national number; the flow's selected country supplies the dialling prefix.
struct LoginData {
    std::shared_ptr<VynCoreVYNLoginUserType> userType = VynCoreVYNLoginUserType::invalid();
    std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> userAssociatedIdentity =
        VynCoreVYNLoginAssociatedIdentity::invalid();
    std::string loginId;

    bool isEmail() const { return userAssociatedIdentity == VynCoreVYNLoginAssociatedIdentity::email(); }
    bool isPhone() const { return userAssociatedIdentity == VynCoreVYNLoginAssociatedIdentity::phone(); }
};

// The shared logic's answer turned into the app layer's error record.
VynCoreVYNLoginVM::Completion toZErrorCompletion(ZErrorCompletion completion);
// The dialling prefix of the flow's selected country; empty without one.
std::string selectedPrefix(const VynCoreVYNLoginVM& viewModel);
// The flag address of the selected country.
std::optional<std::string> selectedFlag(const VynCoreVYNLoginVM& viewModel);
// Whether the whole text matches the selected country's number pattern (none matches nothing).
bool matchesSelectedCountry(const VynCoreVYNLoginVM& viewModel, const std::string& text);
// The country at the row of the flow's list, or nullptr past its end.
std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> countryAt(const VynCoreVYNLoginVM& viewModel, int row);
// The id as the user knows it: the address, the prefix joined to the number, or empty for another kind.
std::string displayedLoginId(const LoginData& data, const VynCoreVYNLoginVM& viewModel);
// The field's text with `range` (UTF-16 units) replaced by `replacement`.
std::string proposedText(const UITextField& field, NSRange range, const std::string& replacement);
// A caption line in the secondary colour whose last `linkLength` characters read as an underlined link.
NSMutableAttributedString linkedCaption(const std::string& text, std::size_t linkLength);

}  // namespace vyn
