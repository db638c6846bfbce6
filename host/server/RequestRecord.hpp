#pragma once

#include <string>

namespace vyn {

// One request the server answered: its route ("POST /trips", "DELETE /trips/{id}"), its path and the status
// it got (0 when the connection was dropped).
struct RequestRecord {
    std::string route;
    std::string path;
    int status = 0;
};

}  // namespace vyn
