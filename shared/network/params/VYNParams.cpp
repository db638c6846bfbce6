/*
 * Gathers device facts and the stored merchant id into a new map; the version becomes std::int64_t
 * to match the integer alternative of ParamValue.
 */
#include "network/params/VYNParams.hpp"

#include "Platform.hpp"
#include "VYNStorage.hpp"

namespace vyn {

ParamMap VYNParams::paramDict() {
    return ParamMap{
        {"device_id", Platform().deviceId},         {"device_name", Platform().deviceMake},
        {"platform", Platform().platform},          {"osVersion", Platform().osVersion},
        {"merchant_id", VYNStorage().merchantId()}, {"version", std::int64_t{Platform().skdVersion}},
    };
}

}  // namespace vyn
