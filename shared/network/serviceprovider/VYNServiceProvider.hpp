#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Log.hpp"
#include "ModuleValues.hpp"
#include "net/HttpClient.hpp"
#include "network/httpmethod/VYNHttpMethod.hpp"
#include "network/notification/ApiResponseReport.hpp"
#include "network/params/ParamMap.hpp"
#include "network/requestdata/VYNRequestBody.hpp"
#include "network/requestsender/DeserializeData.hpp"
#include "network/requestsender/OnceCompletion.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "network/response/VYNUnreadReply.hpp"

namespace vyn {

// Sends one request on its own HTTP client and turns the outcome into the call's answer: a decoded value, the
// server's VYNError, the default error for a reply that does not decode, or the offline error for an exchange
// that failed. Every reply that arrives is reported to the host ("KLP_API_RESPONSE", and "AUTH_EXPIRED" for
// the expired-login code) before the completion runs; the completion runs exactly once, on the main thread.
class VYNServiceProvider {
public:
    HttpClient client;

    // The server's error code for an expired login.
    static constexpr std::string_view kAuthExpiredCode = "1018";

    // Only the HTTP status decides between the value and the error branch: 200 to 299 inclusive.
    static constexpr bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

    template <typename T>
    void submitRequest(std::string requestUrl, VYNHttpMethod requestHttpMethod,
                       std::optional<VYNRequestBody> requestBodyParameters,
                       std::optional<ParamMap> requestGetParameters, std::optional<ParamMap> requestHeaders,
                       VYNCompletion<T> completionHandler) const;

private:
    // The request as it goes on the wire, or nothing (with the cause logged) when it cannot be built.
    static std::optional<HttpRequest> buildRequest(const std::string& requestUrl, VYNHttpMethod method,
                                                   const std::optional<VYNRequestBody>& body,
                                                   const std::optional<ParamMap>& query,
                                                   const std::optional<ParamMap>& headers);
    static void logReplyHeaders(const HttpResponse& reply);
    static void logExchangeFailure(std::string_view cause);

    // A 2xx body as T, or nothing when it does not decode; a reply nobody reads is not decoded at all.
    template <typename T>
    static std::optional<T> readSuccessBody(std::string_view body);
    template <typename T>
    static void handleReply(const HttpResponse& reply, const ApiResponseReport& report,
                            const OnceCompletion<T>& complete);
};

template <typename T>
void VYNServiceProvider::submitRequest(std::string requestUrl, VYNHttpMethod requestHttpMethod,
                                       std::optional<VYNRequestBody> requestBodyParameters,
                                       std::optional<ParamMap> requestGetParameters,
                                       std::optional<ParamMap> requestHeaders,
                                       VYNCompletion<T> completionHandler) const {
    OnceCompletion<T> complete(std::move(completionHandler));
    auto request = buildRequest(requestUrl, requestHttpMethod, requestBodyParameters, requestGetParameters,
                                requestHeaders);
    if (!request) {
        complete(std::nullopt, VYNError::noInternet());
        return;
    }
    ApiResponseReport report{std::move(requestUrl), requestHttpMethod, requestHeaders.value_or(ParamMap{}),
                             requestGetParameters.value_or(ParamMap{})};
    client.send(std::move(*request), [report = std::move(report), complete](HttpResult result) {
        if (!result.hasResponse()) {
            logExchangeFailure(result.error().description());
            complete(std::nullopt, VYNError::noInternet());
            return;
        }
        logReplyHeaders(result.response());
        handleReply<T>(result.response(), report, complete);
    });
}

template <typename T>
std::optional<T> VYNServiceProvider::readSuccessBody(std::string_view body) {
    if constexpr (std::is_same_v<T, VYNUnreadReply>) {
        return T{};
    } else {
        return deserializeData<T>(body);
    }
}

template <typename T>
void VYNServiceProvider::handleReply(const HttpResponse& reply, const ApiResponseReport& report,
                                     const OnceCompletion<T>& complete) {
    try {
        Log::i(report.url + " " + std::to_string(reply.status));
        if (isSuccessStatus(reply.status)) {
            auto value = readSuccessBody<T>(reply.body);
            Observer().postNotification(
                VYNNotificationName::APIRESPONSE,
                report.userInfo("successResponse", ApiResponseReport::redactSecrets(reply.body)));
            if (value) {
                complete(std::move(value), std::nullopt);
            } else {
                complete(std::nullopt, VYNError::defaultError());
            }
            return;
        }
        const VYNError error = deserializeData<VYNError>(reply.body).value_or(VYNError::defaultError());
        Observer().postNotification(VYNNotificationName::APIRESPONSE,
                                    report.userInfo("failureResponse", error.description()));
        if (error.errorCode && *error.errorCode == kAuthExpiredCode) {
            Observer().postNotification(VYNNotificationName::AUTHEXPIRED, std::nullopt);
        }
        Log::e(error.description());
        complete(std::nullopt, error);
    } catch (const std::exception& failure) {
        // An observer failed before the answer went out: the call still answers, once.
        logExchangeFailure(failure.what());
        complete(std::nullopt, VYNError::noInternet());
    } catch (...) {
        logExchangeFailure("null");
        complete(std::nullopt, VYNError::noInternet());
    }
}

}  // namespace vyn
