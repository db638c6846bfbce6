#pragma once

#include "network/mock/VYNMockType.hpp"
#include "network/requestsender/DeserializeData.hpp"
#include "network/requestsender/VYNCompletion.hpp"

namespace vyn {

// Answers a mock-mode call from its endpoint's canned text, on the calling thread, before returning. Nothing
// is sent and nothing is posted.
class VYNMock {
public:
    // An endpoint without a canned text, and a canned text that does not decode as T (logged), complete with
    // the default error.
    template <typename T>
    static void readFromJSON(const VYNMockType& type, const VYNCompletion<T>& completionHandler) {
        const std::string text = type.json();
        if (text.empty()) {
            completionHandler(std::nullopt, VYNError::defaultError());
            return;
        }
        auto value = deserializeData<T>(text);
        if (!value) {
            completionHandler(std::nullopt, VYNError::defaultError());
            return;
        }
        completionHandler(std::move(value), std::nullopt);
    }
};

}  // namespace vyn
