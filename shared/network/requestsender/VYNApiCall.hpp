#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "MainDispatcher.hpp"
#include "network/endpoint/VYNEndPoint.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/mock/VYNMock.hpp"
#include "network/requestdata/VYNRequestData.hpp"
#include "network/requestsender/OnceCompletion.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "network/requestsender/VYNRequestSender.hpp"

namespace vyn {

// The one template every server call of the layer follows. What differs between calls is their data:
struct VYNApiCallData {
    VYNEnvironment environment = VYNEnvironment::TESTING;
    VYNEndPoint endPoint = VYNEndPoint::HOME;
    // The trip id of TRIPALERTS and REMOVE_TRIP; ignored by every other endpoint.
    std::string tripId;
    std::optional<VYNRequestBody> body;
    std::optional<ParamMap> query;
    ParamMap headers;
};

// A trip id that cannot stand as a path segment of its own: empty, or only dots ("." and ".." would be
// folded away by the client and reach another path).
inline bool lacksTripId(std::string_view tripId) {
    return tripId.find_first_not_of('.') == std::string_view::npos;
}

// Runs one call: in mock mode the endpoint's canned reply answers before this returns (nothing is sent or
// posted); otherwise the request is built now (store and device read now), launched on the main queue and
// answered later, exactly once, on the main thread. A call that needs a trip id and has none (see
// lacksTripId) sends nothing and answers the default error.
template <typename T>
void runApiCall(VYNApiCallData data, bool isMock, VYNCompletion<T> completion) {
    const OnceCompletion<T> complete(std::move(completion));
    if (isMock) {
        VYNMock::readFromJSON<T>(VYNMockType(data.endPoint), complete);
        return;
    }
    if (takesTripId(data.endPoint) && lacksTripId(data.tripId)) {
        defaultDispatcher().dispatch([complete] { complete(std::nullopt, VYNError::defaultError()); });
        return;
    }
    VYNRequestData request(data.environment, std::move(data.body), std::move(data.query),
                           std::move(data.headers), data.endPoint, url(data.endPoint, data.tripId));
    std::string requestUrl = baseUrl(request.environment) + request.endPoint;
    const VYNHttpMethod method = zHttpMethod(request.vynEndPoint);
    defaultDispatcher().dispatch([sender = VYNRequestSender(), requestUrl = std::move(requestUrl), method,
                                  request = std::move(request), complete]() mutable {
        try {
            sender.serviceProvider.submitRequest<T>(
                std::move(requestUrl), method, std::move(request.parameters),
                std::move(request.getParameters), std::move(request.defaultHeaders), complete);
        } catch (const std::exception& failure) {
            Log::e(std::string("Error: ") + failure.what());
            complete(std::nullopt, VYNError::noInternet());
        }
    });
}

// Runs one call whose caller reads nothing of the reply: only the error goes to the completion.
template <typename T>
void runErrorOnlyCall(VYNApiCallData data, bool isMock,
                      std::function<void(std::optional<VYNError>)> completion) {
    runApiCall<T>(std::move(data), isMock,
                  [completion = std::move(completion)](std::optional<T>, std::optional<VYNError> error) {
                      if (completion) {
                          completion(std::move(error));
                      }
                  });
}

}  // namespace vyn
