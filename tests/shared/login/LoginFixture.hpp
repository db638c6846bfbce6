#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VYNStorage.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/NotificationCenter.hpp"
#include "login/VYNLoginVM.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn::test {

// A loopback server as the testing environment, a logged-out store, and a record of what the host could
// observe: the notifications and each completion, in the order they happened.
class LoginFixture : public ::testing::Test {
protected:
    static constexpr auto kTimeout = std::chrono::seconds(10);
    static constexpr auto kTesting = VYNEnvironment::TESTING;

    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage storage;
        storage.setIsLoggedIn(false);
        storage.setAuthToken("");
        storage.setUserId("");
        storage.setPhoneNumber("");
        storage.setMerchantId("");
        storage.setMerchantUserToken("");
        storage.setTripSessionId("");
        for (const char* name : {"KLP_API_RESPONSE", "AUTH_EXPIRED"}) {
            tokens_.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, nullptr, [this](const Notification& notification) {
                    events.push_back(notification.name);
                    notifications.push_back(notification);
                }));
        }
    }

    void TearDown() override {
        for (const auto& token : tokens_) {
            NotificationCenter::defaultCenter().removeObserver(token);
        }
    }

    // What a view-model operation reported.
    struct Answer {
        int calls = 0;
        std::optional<VYNError> error;
    };

    // A completion that records its answer and its place among the notifications.
    VYNLoginVM::Completion recordInto(const std::shared_ptr<Answer>& answer) {
        return [this, answer](std::optional<VYNError> error) {
            ++answer->calls;
            answer->error = std::move(error);
            events.emplace_back("completion");
        };
    }

    // Runs until the answer has come, then lets the loop settle so that a second answer would show.
    Answer await(const std::shared_ptr<Answer>& answer) {
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return answer->calls > 0; }, kTimeout));
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        return *answer;
    }

    // Starts one operation of `vm` (given the completion to use) and waits for its answer.
    template <typename Operation>
    Answer run(Operation operation) {
        auto answer = std::make_shared<Answer>();
        operation(recordInto(answer));
        return await(answer);
    }

    // The text under `key` in the first notification's user info, or "<none>".
    std::string infoText(std::string_view key) const {
        if (notifications.empty() || !notifications.front().userInfo) {
            return "<none>";
        }
        const auto* value = notifications.front().userInfo->find(key);
        return value != nullptr && value->stringValue() != nullptr ? *value->stringValue() : "<none>";
    }

    LoopbackServer server;
    std::shared_ptr<VYNLoginVM> vm = VYNLoginVM::create();
    std::vector<std::string> events;
    std::vector<Notification> notifications;

private:
    std::vector<std::shared_ptr<NSObject>> tokens_;
};

}  // namespace vyn::test
