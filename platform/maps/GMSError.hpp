#pragma once

#include <string>

namespace vyn {

// Why a request to the map service failed. The message never contains the API key.
struct GMSError {
    enum class Code {
        network,   // no reply: no connection, a time-out, a dropped connection
        server,    // the service answered with an error status
        badReply,  // the reply could not be read
    };

    Code code;
    std::string localizedDescription;
};

}  // namespace vyn
