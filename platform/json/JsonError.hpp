#pragma once

#include <string>

namespace vyn {

// Why a text could not be read or a value could not be written. The message never quotes the input (a reply
// can carry a token or a password): it names the rule that failed and, for syntax errors, the byte offset.
struct JsonError {
    std::string message;
    // Where in the value the failure sits, as "$" for the root, then ".key" and "[index]" steps, for example
    // "$.trips[0].start_time". Keys in it are the binding's own keys, never unknown keys from the input.
    std::string path = "$";

    // "<message> at <path>", one line.
    std::string description() const { return message + " at " + path; }
};

}  // namespace vyn
