/*
 * Keeps the keyboard and autofill settings of a text input as plain values. UITextField and
 * UITextView inherit it beside their view class, so one set of accessors serves both. A setter
 * only stores: whoever depends on a value asks for it at the time of use, as UITextField does with
 * the secure flag when it builds the drawn text and when it offers copy.
 */
#pragma once

#include <optional>
#include <string>

namespace vyn {

// How a text input asks the keyboard to behave: the kind of keys, the return key, what the text is (for
// autofill), capitalisation and correction, and whether the text is secret. Stored for whoever reads them.
// Raw values as on the platform.
class UITextInputTraits {
public:
    // The numbers are written out because they have to match the platform's, whatever the order of
    // the cases.
    enum class UIKeyboardType {
        defaultType = 0,
        asciiCapable = 1,
        numbersAndPunctuation = 2,
        URL = 3,
        numberPad = 4,
        phonePad = 5,
        namePhonePad = 6,
        emailAddress = 7,
        decimalPad = 8,
        twitter = 9,
        webSearch = 10,
        asciiCapableNumberPad = 11,
    };
    enum class UIReturnKeyType {
        defaultKey = 0,
        go = 1,
        google = 2,
        join = 3,
        next = 4,
        route = 5,
        search = 6,
        send = 7,
        yahoo = 8,
        done = 9,
        emergencyCall = 10,
        continueKey = 11,
    };
    // These count from 0 in the order given, up to 3 for allCharacters, so a case inserted in the
    // middle would shift the ones after it.
    enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
    enum class UITextAutocorrectionType { defaultType, no, yes };

    // The platform's content types are texts.
    struct UITextContentType {
        static inline const std::string name = "name";
        static inline const std::string username = "username";
        static inline const std::string password = "password";
        static inline const std::string emailAddress = "emailAddress";
        static inline const std::string telephoneNumber = "telephoneNumber";
        // The value is not spelled like its constant, so compare against the constant.
        static inline const std::string oneTimeCode = "one-time-code";
    };

    // Virtual so that an input can be deleted through a pointer to this type.
    virtual ~UITextInputTraits() = default;

    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }
    // nullopt means that no content type was set, which differs from an empty text.
    const std::optional<std::string>& textContentType() const { return textContentType_; }
    void setTextContentType(std::optional<std::string> type) { textContentType_ = std::move(type); }
    UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
    void setAutocapitalizationType(UITextAutocapitalizationType type) { autocapitalization_ = type; }
    UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { autocorrection_ = type; }
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure) { secureTextEntry_ = secure; }

private:
    UIKeyboardType keyboardType_ = UIKeyboardType::defaultType;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::defaultKey;
    std::optional<std::string> textContentType_;
    UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationType::sentences;
    UITextAutocorrectionType autocorrection_ = UITextAutocorrectionType::defaultType;
    bool secureTextEntry_ = false;
};

}  // namespace vyn
