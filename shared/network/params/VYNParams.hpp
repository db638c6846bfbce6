#pragma once

#include "network/params/ParamMap.hpp"

namespace vyn {

// The common query parameters of every request, read afresh (device facts and store) at every call:
// "device_id", "device_name", "platform", "osVersion", "merchant_id" (empty when none is stored), "version"
// (2).
class VYNParams {
public:
    static ParamMap paramDict();
};

}  // namespace vyn
