/*
 * Formats an error as one line of text and owns the two shared error instances, each created on
 * first use and never changed.
 */
#include "network/error/VYNError.hpp"

namespace vyn {
namespace {

std::string orNull(const std::optional<std::string>& text) {
    return text ? *text : std::string("null");
}

}  // namespace

std::string VYNError::description() const {
    return "Error [ErrorCode:- " + orNull(errorCode) + " Title :- " + orNull(title) + " Status :- " +
           (status ? std::to_string(*status) : std::string("null")) + " Message :- " + orNull(msg) + "]";
}

const VYNError& VYNError::defaultError() {
    // The object's address matters as well as its content: faceOf compares addresses to recognise
    // the shared errors, so this has to stay one static instance.
    static const VYNError instance{std::nullopt, "Something went wrong. Please try again later.",
                                   std::nullopt, "Oops!"};
    return instance;
}

const VYNError& VYNError::noInternet() {
    static const VYNError instance{
        std::nullopt, "Please check if your wi-fi or mobile data is turned on. Once connected, try again!",
        "-1009", "You're Offline"};
    return instance;
}

}  // namespace vyn
