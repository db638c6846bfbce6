#include "net/HttpClient.hpp"

#include <exception>
#include <string>
#include <utility>

#include "net/HttpExchange.hpp"

namespace vyn {
namespace {

// Exchanges block their thread for as long as the transfer lasts, so they run on a concurrent queue of
// their own; the run loop counts each as background work until its completion is posted.
const std::shared_ptr<DispatchQueue>& exchangeQueue() {
    static const auto queue = DispatchQueue::make("vyn.net.exchange", DispatchQueue::Kind::concurrent);
    return queue;
}

HttpResult performGuarded(HttpRequest request, HttpTimeouts timeouts) noexcept {
    try {
        return HttpExchange(std::move(request), timeouts).perform();
    } catch (const std::exception& failure) {
        return HttpError{HttpError::Kind::other, failure.what()};
    } catch (...) {
        return HttpError{HttpError::Kind::other, "the exchange failed"};
    }
}

}  // namespace

void HttpClient::send(HttpRequest request, Completion completion,
                      std::shared_ptr<DispatchQueue> completionQueue) const {
    exchangeQueue()->async([request = std::move(request), timeouts = timeouts_,
                            completion = std::move(completion),
                            completionQueue = std::move(completionQueue)]() mutable {
        completionQueue->async([completion = std::move(completion),
                                result = performGuarded(std::move(request), timeouts)]() mutable {
            completion(std::move(result));
        });
    });
}

}  // namespace vyn
