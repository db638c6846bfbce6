#include "net/HttpExchange.hpp"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <new>
#include <string_view>

namespace vyn {
namespace {

constexpr std::string_view kJsonMediaType = "application/json";
constexpr long kMaximumRedirects = 10;

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A header name is an HTTP token; anything else (a colon, a blank, a line break) would change the
// request's framing.
bool isValidFieldName(std::string_view name) {
    constexpr std::string_view kTokenPunctuation = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               kTokenPunctuation.find(c) != std::string_view::npos;
    });
}

// A line break in a value would let it smuggle in fields of its own.
bool isValidFieldValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool hasField(const HttpFields& fields, std::string_view name) {
    return firstFieldIgnoringCase(fields, name).has_value();
}

HttpError::Kind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return HttpError::Kind::refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Kind::dns;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Kind::timeout;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::Kind::badUrl;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
            return HttpError::Kind::tls;
        default:
            return HttpError::Kind::other;
    }
}

// The charset parameter of a Content-Type value ("text/plain; charset=ISO-8859-1"), unquoted.
std::string charsetOf(std::string_view contentType) {
    std::size_t position = 0;
    while ((position = contentType.find(';', position)) != std::string_view::npos) {
        ++position;
        const auto parameter =
            trimmed(contentType.substr(position, contentType.find(';', position) - position));
        const auto equals = parameter.find('=');
        if (equals != std::string_view::npos &&
            equalsIgnoringAsciiCase(trimmed(parameter.substr(0, equals)), "charset")) {
            auto value = trimmed(parameter.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
    }
    return {};
}

// Converts a body in `charset` to UTF-8. A charset iconv does not know, or bytes that are not valid in
// it, leave the body as received: a reply is never lost to its label.
std::string toUtf8(std::string body, const std::string& charset) {
    if (charset.empty() || equalsIgnoringAsciiCase(charset, "utf-8") ||
        equalsIgnoringAsciiCase(charset, "utf8") || equalsIgnoringAsciiCase(charset, "us-ascii") ||
        body.empty()) {
        return body;
    }
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return body;
    }
    std::string converted(body.size() * 4, '\0');
    char* input = body.data();
    std::size_t inputLeft = body.size();
    char* output = converted.data();
    std::size_t outputLeft = converted.size();
    const std::size_t result = iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        return body;
    }
    converted.resize(converted.size() - outputLeft);
    return converted;
}

}  // namespace

HttpExchange::HttpExchange(HttpRequest request, HttpTimeouts timeouts)
    : request_(std::move(request)), timeouts_(timeouts) {
    initialiseCurlOnce();
}

HttpExchange::~HttpExchange() = default;

HttpResult HttpExchange::perform() {
    handle_.reset(curl_easy_init());
    if (!handle_) {
        return HttpError{HttpError::Kind::other, "the transfer could not be set up"};
    }
    if (!prepareUrl() || !prepareHeaders()) {
        return failure_;
    }
    prepareMethodAndBody();
    prepareTransfer();
    return finish(curl_easy_perform(handle_.get()));
}

bool HttpExchange::prepareUrl() {
    url_.reset(curl_url());
    const CURLUcode parsed =
        url_ ? curl_url_set(url_.get(), CURLUPART_URL, request_.url.c_str(), 0) : CURLUE_OUT_OF_MEMORY;
    if (parsed != CURLUE_OK) {
        failure_ = {HttpError::Kind::badUrl, curl_url_strerror(parsed)};
        return false;
    }
    if (!request_.query.empty()) {
        std::string query = request_.encodedQuery();
        char* existing = nullptr;
        if (curl_url_get(url_.get(), CURLUPART_QUERY, &existing, 0) == CURLUE_OK && existing != nullptr) {
            query = std::string(existing) + "&" + query;
        }
        curl_free(existing);
        curl_url_set(url_.get(), CURLUPART_QUERY, query.c_str(), 0);
    }
    curl_easy_setopt(handle_.get(), CURLOPT_CURLU, url_.get());
    return true;
}

bool HttpExchange::prepareHeaders() {
    const auto append = [this](const std::string& line) {
        curl_slist* extended = curl_slist_append(headerList_.get(), line.c_str());
        if (extended == nullptr) {
            throw std::bad_alloc();  // never send a request that lost a field
        }
        static_cast<void>(headerList_.release());
        headerList_.reset(extended);
    };
    const bool hasBody = request_.jsonBody.has_value();
    if (!hasField(request_.headers, "Accept")) {
        append("Accept: " + std::string(kJsonMediaType));
    }
    if (hasBody && !hasField(request_.headers, "Content-Type")) {
        append("Content-Type: " + std::string(kJsonMediaType));
    }
    for (const auto& [name, value] : request_.headers) {
        if (!isValidFieldName(name) || !isValidFieldValue(value)) {
            failure_ = {HttpError::Kind::other,
                        "a header field cannot be sent: its name or value is malformed"};
            return false;
        }
        // libcurl reads "Name:" as "drop this field"; "Name;" is how it sends one with an empty value.
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!hasBody) {
        // Keep libcurl from labelling an empty POST or PUT as a form.
        append("Content-Type:");
    }
    // Send the body at once rather than waiting for a "100 Continue" first.
    append("Expect:");
    curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headerList_.get());
    return true;
}

void HttpExchange::prepareMethodAndBody() {
    CURL* handle = handle_.get();
    const HttpMethod method = request_.method;
    if (request_.jsonBody) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.jsonBody->data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.jsonBody->size()));
    } else if (method == HttpMethod::Post || method == HttpMethod::Put) {
        // An empty body still goes out as one, with "Content-Length: 0".
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    } else if (method == HttpMethod::Get) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
    if (method != HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, std::string(rawValue(method)).c_str());
    }
    // Only a GET is safe to repeat against another URL.
    if (method == HttpMethod::Get) {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaximumRedirects);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
}

void HttpExchange::prepareTransfer() {
    CURL* handle = handle_.get();
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    // Worker threads must not take the process's signals; this also makes time-outs thread-safe.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Loopback traffic never goes through a proxy named in the environment.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpExchange::receiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpExchange::receiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

HttpResult HttpExchange::finish(CURLcode code) {
    if (code != CURLE_OK) {
        const std::string detail = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
        return HttpError{kindOf(code), detail};
    }
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    response_.body =
        toUtf8(std::move(response_.body), charsetOf(response_.header("Content-Type").value_or("")));
    return std::move(response_);
}

std::size_t HttpExchange::receiveHeader(char* data, std::size_t size, std::size_t count,
                                        void* exchange) noexcept {
    try {
        fileHeaderLine(static_cast<HttpExchange*>(exchange)->response_, std::string_view(data, size * count));
    } catch (...) {
        return 0;  // aborts the transfer; nothing may unwind through libcurl
    }
    return size * count;
}

void HttpExchange::fileHeaderLine(HttpResponse& response, std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim reply or a redirect came before; only the last reply's fields count.
        response.headers.clear();
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !response.headers.empty()) {
        // An obsolete folded line continues the previous field.
        response.headers.back().second += " " + std::string(trimmed(line));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                      std::string(trimmed(line.substr(colon + 1))));
    }
}

std::size_t HttpExchange::receiveBody(char* data, std::size_t size, std::size_t count,
                                      void* exchange) noexcept {
    try {
        static_cast<HttpExchange*>(exchange)->response_.body.append(data, size * count);
    } catch (...) {
        return 0;
    }
    return size * count;
}

}  // namespace vyn
