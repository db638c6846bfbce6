#pragma once

#include <optional>
#include <string>

#include "network/endpoint/VYNEndPoint.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/params/ParamMap.hpp"
#include "network/requestdata/VYNRequestBody.hpp"

namespace vyn {

// One request as an API view model describes it. The constructor adds the common query parameters and the
// common headers ("auth-token": the stored token, "platform": "iOS"); on a clash the common value wins and
// the key keeps the caller's position. The store and the device are read here, not when the request is sent.
struct VYNRequestData {
    VYNRequestData(VYNEnvironment environment, std::optional<VYNRequestBody> parameters,
                   std::optional<ParamMap> getParameters, ParamMap headers, VYNEndPoint vynEndPoint,
                   std::string endPoint);

    std::optional<VYNRequestBody> parameters;
    std::optional<ParamMap> getParameters;
    VYNEndPoint vynEndPoint;
    // The path, as the endpoint's url(data) gave it.
    std::string endPoint;
    ParamMap defaultHeaders;
    VYNEnvironment environment;
};

}  // namespace vyn
