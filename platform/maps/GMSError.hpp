#pragma once

#include <string>

namespace vyn {

// Why the map kit could not do something. The message never contains the API key.
struct GMSError {
    enum class Code {
        network,       // no reply: no connection, a time-out, a dropped connection
        server,        // the service answered with an error status
        badReply,      // the reply could not be read
        invalidStyle,  // a map style file that cannot be read or is no style
    };

    Code code;
    std::string localizedDescription;
};

}  // namespace vyn
