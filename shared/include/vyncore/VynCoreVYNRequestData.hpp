#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNBaseBodyParam.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"

namespace vyn {

// One request as a server call describes it. The constructor adds the common query parameters and headers
// ("auth-token", "platform"), the common value winning a clash. Maps hold texts and numbers; null is absent.
// The environment and the endpoint entry are never nullptr: a nullptr one ends the process with a diagnostic
// line.
class VynCoreVYNRequestData final : public VynCoreBase {
public:
    using Dictionary = NotificationValue::Dictionary;

    VynCoreVYNRequestData(std::shared_ptr<VynCoreVYNEnvironment> environment,
                          std::shared_ptr<VynCoreVYNBaseBodyParam> parameters,
                          std::optional<Dictionary> getParameters, const Dictionary& headers,
                          std::shared_ptr<VynCoreVYNEndPoint> vynEndPoint, std::string endPoint);

    const std::shared_ptr<VynCoreVYNEnvironment>& environment() const { return environment_; }
    void setEnvironment(std::shared_ptr<VynCoreVYNEnvironment> value) { environment_ = std::move(value); }
    const std::shared_ptr<VynCoreVYNBaseBodyParam>& parameters() const { return parameters_; }
    void setParameters(std::shared_ptr<VynCoreVYNBaseBodyParam> value) { parameters_ = std::move(value); }
    const std::optional<Dictionary>& getParameters() const { return getParameters_; }
    void setGetParameters(std::optional<Dictionary> value) { getParameters_ = std::move(value); }
    const Dictionary& defaultHeaders() const { return defaultHeaders_; }
    void setDefaultHeaders(Dictionary value) { defaultHeaders_ = std::move(value); }
    const std::shared_ptr<VynCoreVYNEndPoint>& vynEndPoint() const { return vynEndPoint_; }
    void setVynEndPoint(std::shared_ptr<VynCoreVYNEndPoint> value) { vynEndPoint_ = std::move(value); }
    const std::string& endPoint() const { return endPoint_; }
    void setEndPoint(std::string value) { endPoint_ = std::move(value); }

private:
    std::shared_ptr<VynCoreVYNEnvironment> environment_;
    std::shared_ptr<VynCoreVYNBaseBodyParam> parameters_;
    std::optional<Dictionary> getParameters_;
    Dictionary defaultHeaders_;
    std::shared_ptr<VynCoreVYNEndPoint> vynEndPoint_;
    std::string endPoint_;
};

}  // namespace vyn
