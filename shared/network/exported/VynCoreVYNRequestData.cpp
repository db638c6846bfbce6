/*
 * Builds the exported request by running its inputs through the internal request type and keeping
 * the parameters and headers that come out.
 */
#include "vyncore/VynCoreVYNRequestData.hpp"

#include "face/RequiredArgument.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "network/requestdata/VYNRequestData.hpp"

namespace vyn {

VynCoreVYNRequestData::VynCoreVYNRequestData(std::shared_ptr<VynCoreVYNEnvironment> environment,
                                             std::shared_ptr<VynCoreVYNBaseBodyParam> parameters,
                                             std::optional<Dictionary> getParameters,
                                             const Dictionary& headers,
                                             std::shared_ptr<VynCoreVYNEndPoint> vynEndPoint,
                                             std::string endPoint)
    : environment_(std::move(environment)),
      parameters_(std::move(parameters)),
      vynEndPoint_(std::move(vynEndPoint)),
      endPoint_(std::move(endPoint)) {
    // The members are used because the arguments have already been moved from. The body is passed
    // as absent: only get parameters and headers are read back, and the body itself stays in
    // parameters_.
    const VYNRequestData built(
        internalOf(*requireArgument(environment_)), std::nullopt,
        getParameters ? std::optional<ParamMap>(paramMapOf(*getParameters)) : std::nullopt,
        paramMapOf(headers), internalOf(*requireArgument(vynEndPoint_)), endPoint_);
    // Relies on the internal request holding get parameters even when none were passed in.
    getParameters_ = dictionaryOf(*built.getParameters);
    defaultHeaders_ = dictionaryOf(built.defaultHeaders);
}

}  // namespace vyn
