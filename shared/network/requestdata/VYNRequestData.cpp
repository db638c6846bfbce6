/*
 * Assembles a request by laying the common parameters and headers over the caller's, so a token
 * stored later does not reach a request already built.
 */
#include "network/requestdata/VYNRequestData.hpp"

#include "Platform.hpp"
#include "VYNStorage.hpp"
#include "network/params/VYNParams.hpp"

namespace vyn {
namespace {

// Works on its own copy of the caller's map; keys that only the caller has stay untouched, and new
// common keys go to the end.
ParamMap merged(ParamMap callers, const ParamMap& common) {
    for (const auto& [key, value] : common) {
        callers.set(key, value);
    }
    return callers;
}

}  // namespace

VYNRequestData::VYNRequestData(VYNEnvironment environment, std::optional<VYNRequestBody> parameters,
                               std::optional<ParamMap> getParameters, ParamMap headers,
                               VYNEndPoint vynEndPoint, std::string endPoint)
    : parameters(std::move(parameters)),
      vynEndPoint(vynEndPoint),
      endPoint(std::move(endPoint)),
      environment(environment) {
    const ParamMap commonParameters = VYNParams::paramDict();
    const ParamMap commonHeaders{{"auth-token", VYNStorage().authToken()}, {"platform", Platform().platform}};
    defaultHeaders = merged(std::move(headers), commonHeaders);
    // The parameter hides the member of the same name, hence this->.
    this->getParameters = merged(getParameters.value_or(ParamMap{}), commonParameters);
}

}  // namespace vyn
