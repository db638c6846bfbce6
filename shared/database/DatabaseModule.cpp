#include "database/DatabaseModule.hpp"

namespace vyn {

std::shared_ptr<DIModule> makeDatabaseModule() {
    // The trip store adds its two bindings (the driver under "vynDbDriver", the store object) here.
    return std::make_shared<DIModule>(
        "database", [](DIBuilder&) {}, Overriding::forbidden, std::string());
}

}  // namespace vyn
