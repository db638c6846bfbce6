#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIKit/ErrorView/RUKErrorCode.hpp"
#include "foundation/NSObject.hpp"
#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

// The app layer's error record, handed from view models to screens and read by every error view: a title,
// a message and a code looked up in the record's error map (with "Oops!" and "Please try again after
// sometime." when the map has no text), and the retry action the screen attaches. The map never changes
// after construction; only the action does. Shared by reference; main thread only.
class ZError : public NSObject {
public:
    using Dictionary = NotificationValue::Dictionary;
    using Action = std::function<void()>;

    // From a shared-logic error: its title, message and code (its status is not carried).
    explicit ZError(const VynCoreVYNError& error);
    // From an error map: taken whole when its "details" is a map, else read in the server's error form
    // ("error_code" as text or integer, "error_title", "msg", "metadata"."booking_id").
    explicit ZError(const Dictionary& error);
    ZError(const std::string& title, const std::string& message, RUKErrorCode code);
    // With the generic title and message.
    explicit ZError(RUKErrorCode code);

    // A new record without details on every call: the failure that has no better description.
    static std::shared_ptr<ZError> default_();

    const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }

    // Member lookups: the text of "details"[member] (else the generic text of that member, else empty), its
    // floating-point number (else 0), and the code named by the top-level entry (else `none`).
    std::string stringValue(std::string_view member) const;
    double numberValue(std::string_view member) const;
    RUKErrorCode codeValue(std::string_view member) const;

    std::string title() const { return stringValue("title"); }
    std::string message() const { return stringValue("message"); }
    RUKErrorCode code() const { return codeValue("code"); }

private:
    static Dictionary fromServerForm(const Dictionary& error);
    const NotificationValue* detail(std::string_view member) const;

    Dictionary error_;
    Action action_;
    Dictionary genericError_;
};

}  // namespace vyn
