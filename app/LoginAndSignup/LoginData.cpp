/*
 * Helpers the login screens share for reading the selected country, converting server answers and
 * preparing text. They keep no state: the country is read from the view model at each call, so a
 * new selection shows up the next time a screen asks.
 */
#include "LoginAndSignup/LoginData.hpp"

#include <algorithm>

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "foundation/Utf16.hpp"
#include "uikit/UITextField.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

// A null error stays null, which the screens read as success. The completion is called unchecked,
// so it must not be an empty function.
VynCoreVYNLoginVM::Completion toZErrorCompletion(ZErrorCompletion completion) {
    return [completion = std::move(completion)](const std::shared_ptr<VynCoreVYNError>& error) {
        completion(error != nullptr ? std::make_shared<ZError>(*error) : nullptr);
    };
}

std::string selectedPrefix(const VynCoreVYNLoginVM& viewModel) {
    const auto country = viewModel.selectedPhoneExtension();
    return country != nullptr ? country->prefix().value_or("") : "";
}

std::optional<std::string> selectedFlag(const VynCoreVYNLoginVM& viewModel) {
    const auto country = viewModel.selectedPhoneExtension();
    return country != nullptr ? country->flagUrl() : std::nullopt;
}

bool matchesSelectedCountry(const VynCoreVYNLoginVM& viewModel, const std::string& text) {
    const auto country = viewModel.selectedPhoneExtension();
    const auto pattern = country != nullptr ? country->phoneRegex().value_or("") : "";
    return validate(text, StringValidator::custom(pattern)) == ValidatorResponse::valid;
}

// With three countries, rows 0 to 2 give an entry, while -1 and 3 give nullptr.
std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> countryAt(const VynCoreVYNLoginVM& viewModel, int row) {
    const auto countries = viewModel.phoneExtensions();
    return row >= 0 && static_cast<std::size_t>(row) < countries.size()
               ? countries[static_cast<std::size_t>(row)]
               : nullptr;
}

std::string displayedLoginId(const LoginData& data, const VynCoreVYNLoginVM& viewModel) {
    if (data.isEmail()) {
        return data.loginId;
    }
    // Joined without a space: prefix "+1" and number "5550100" give "+15550100".
    return data.isPhone() ? selectedPrefix(viewModel) + data.loginId : "";
}

std::string proposedText(const UITextField& field, NSRange range, const std::string& replacement) {
    auto text = Utf16::fromUtf8(field.text());
    // The range counts UTF-16 units, hence the conversion, and is clamped to the text. For "1234",
    // range {2, 5} and replacement "9", start is 2, the length shrinks to 2 and the result is
    // "129".
    const auto start = std::min(range.location, text.size());
    text.replace(start, std::min(range.length, text.size() - start), Utf16::fromUtf8(replacement));
    return Utf16::toUtf8(text);
}

NSMutableAttributedString linkedCaption(const std::string& text, std::size_t linkLength) {
    NSMutableAttributedString line(text);
    const auto whole = fullRange(line);
    addProperties(line, ZLabelColor::secondary(), ZFontType::caption, whole);
    // The cap keeps the subtraction below from wrapping when linkLength exceeds the text; the
    // whole line is then the link. "Not you? Edit" with 4 gives the range {9, 4}. The link's
    // colour is applied after the base style so that it wins.
    const auto length = std::min<std::size_t>(Utf16::fromUtf8(text).size(), linkLength);
    if (length > 0) {
        const NSRange link{whole.length - length, length};
        addColor(line, ZLabelColor::accent(), link);
        addUnderlinerProperties(line, ZSeparatorColor::accent(), link);
    }
    return line;
}

}  // namespace vyn
