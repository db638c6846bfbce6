#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

#include "net/HttpRequest.hpp"
#include "net/HttpResult.hpp"
#include "net/HttpTimeouts.hpp"

namespace vyn {

// One blocking HTTP exchange over its own libcurl handle: no connection, cookie or setting is shared
// with any other exchange. `perform` blocks the calling thread until the reply is complete or the
// exchange failed, so call it on a worker queue (HttpClient does). One exchange performs once.
// Failures come back as an HttpError; only running out of memory throws.
class HttpExchange {
public:
    HttpExchange(HttpRequest request, HttpTimeouts timeouts);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    HttpResult perform();

private:
    struct CurlDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
        void operator()(CURLU* url) const { curl_url_cleanup(url); }
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    // Each step returns false after filling `failure_`.
    bool prepareUrl();
    bool prepareHeaders();
    void prepareMethodAndBody();
    void prepareTransfer();
    HttpResult finish(CURLcode code);

    static std::size_t receiveHeader(char* data, std::size_t size, std::size_t count,
                                     void* exchange) noexcept;
    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* exchange) noexcept;
    static void fileHeaderLine(HttpResponse& response, std::string_view line);

    HttpRequest request_;
    HttpTimeouts timeouts_;
    // The handle only borrows the URL and the header list: declared after them, it is cleaned up first.
    std::unique_ptr<CURLU, CurlDeleter> url_;
    std::unique_ptr<curl_slist, CurlDeleter> headerList_;
    std::unique_ptr<CURL, CurlDeleter> handle_;
    HttpError failure_;
    HttpResponse response_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace vyn
