#pragma once

#include <functional>
#include <memory>

#include "dispatch/DispatchQueue.hpp"
#include "net/HttpRequest.hpp"
#include "net/HttpResult.hpp"
#include "net/HttpTimeouts.hpp"

namespace vyn {

// The HTTP client: sends a request on a worker queue and hands the outcome to a queue the caller names.
//
// Any status is a reply (HttpResult holds the HttpResponse); only a transport failure is an error
// (HttpResult holds the HttpError). TLS certificates and host names are verified. A GET follows
// redirects; any other method gets the redirect itself as its reply. Each exchange has its own
// connection, and any number may be in flight at once; their completions arrive in the order the
// exchanges finish. Nothing of a request or reply is logged.
//
// A client holds only its settings: it may be destroyed while its exchanges are in flight, and `send` may
// be called from any thread.
class HttpClient {
public:
    using Completion = std::function<void(HttpResult)>;

    HttpClient() = default;
    explicit HttpClient(HttpTimeouts timeouts) : timeouts_(timeouts) {}

    // Returns at once; `completion` runs exactly once, on `completionQueue`.
    void send(HttpRequest request, Completion completion,
              std::shared_ptr<DispatchQueue> completionQueue = DispatchQueue::main()) const;

    const HttpTimeouts& timeouts() const { return timeouts_; }

private:
    HttpTimeouts timeouts_;
};

}  // namespace vyn
