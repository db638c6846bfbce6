/*
 * Turns the request maps into a wire request and writes the provider's log lines. buildRequest
 * drops absent entries, converts the rest to text, and gives up when the body carries an encoding
 * error; submitRequest then answers with the offline error and sends nothing.
 */
#include "network/serviceprovider/VYNServiceProvider.hpp"

#include "network/serviceprovider/FilterNotNull.hpp"

namespace vyn {
namespace {

HttpMethod toHttpMethod(VYNHttpMethod method) {
    switch (method) {
        case VYNHttpMethod::ZGET:
            return HttpMethod::Get;
        case VYNHttpMethod::ZPOST:
            return HttpMethod::Post;
        case VYNHttpMethod::ZPUT:
            return HttpMethod::Put;
        case VYNHttpMethod::ZDELETE:
            return HttpMethod::Delete;
    }
    // Reached only by a value outside the enumerators handled above.
    return HttpMethod::Get;
}

// Each value must be present, because it is dereferenced unchecked; buildRequest ensures this by
// calling filterNotNull first.
HttpFields toFields(const ParamMap& present) {
    HttpFields fields;
    fields.reserve(present.size());
    for (const auto& [key, value] : present) {
        fields.emplace_back(key, textForm(*value));
    }
    return fields;
}

}  // namespace

std::optional<HttpRequest> VYNServiceProvider::buildRequest(const std::string& requestUrl,
                                                            VYNHttpMethod method,
                                                            const std::optional<VYNRequestBody>& body,
                                                            const std::optional<ParamMap>& query,
                                                            const std::optional<ParamMap>& headers) {
    HttpRequest request;
    request.method = toHttpMethod(method);
    request.url = requestUrl;
    request.query = toFields(filterNotNull(query));
    request.headers = toFields(filterNotNull(headers));
    // Without a body, jsonBody is left as HttpRequest sets it up.
    if (body) {
        if (!body->text()) {
            logExchangeFailure("the request body cannot be written: " + body->text().error().description());
            return std::nullopt;
        }
        request.jsonBody = body->text().value();
    }
    return request;
}

void VYNServiceProvider::logReplyHeaders(const HttpResponse& reply) {
    // Names only: values can carry cookies and tokens.
    std::string names;
    for (const auto& [name, value] : reply.headers) {
        // The separator is skipped before the first name: headers A and B give "A, B".
        names += (names.empty() ? "" : ", ") + name;
    }
    Log::d("Reply headers: " + names);
}

void VYNServiceProvider::logExchangeFailure(std::string_view cause) {
    // An empty cause is written as "null", so the log line reads "Error: null".
    Log::e("Error: " + std::string(cause.empty() ? "null" : cause));
}

}  // namespace vyn
