#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "VYNStorage.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Locale.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/TimeZone.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "support/LoopbackServer.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn::test {

// A loopback scoring server behind the TESTING environment, a logged-in store, the device pinned to English
// in UTC, and a record of the reply notifications in the order they were posted.
class ServerFixture : public ::testing::Test {
protected:
    static constexpr auto kTimeout = std::chrono::seconds(10);

    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage storage;
        storage.setAuthToken("token-1");
        storage.setMerchantId("merchant-1");
        TimeZone::setCurrent(TimeZone::utc());
        Locale::setCurrent(Locale("en_US"));
        for (const char* name : {"KLP_API_RESPONSE", "AUTH_EXPIRED"}) {
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, nullptr,
                [this](const Notification& notification) { notifications.push_back(notification); }));
        }
    }

    void TearDown() override {
        for (const auto& observer : observers) {
            NotificationCenter::defaultCenter().removeObserver(observer);
        }
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }

    static const VynCoreVYNEnvironment& testing() { return *VynCoreVYNEnvironment::testing(); }

    // What one call's completion received; `calls` shows it answered exactly once.
    struct Answer {
        int calls = 0;
        std::shared_ptr<VynCoreVYNError> error;
    };

    static std::function<void(std::shared_ptr<VynCoreVYNError>)> record(
        const std::shared_ptr<Answer>& answer) {
        return [answer](std::shared_ptr<VynCoreVYNError> error) {
            ++answer->calls;
            answer->error = std::move(error);
        };
    }

    // Runs the loop until the answer is in, then until idle so a second answer would show.
    static void await(const Answer& answer) {
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return answer.calls > 0; }, kTimeout));
        ASSERT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        EXPECT_EQ(answer.calls, 1);
    }

    // The ways a call fails, each with the error the caller gets and the notifications posted before.
    struct Failure {
        const char* name;
        LoopbackReply reply;
        std::optional<std::string> errorCode;
        std::optional<std::string> title;
        std::vector<std::string> posted;
    };
    static std::vector<Failure> failures() {
        return {
            {"2xx body that is no JSON",
             LoopbackReply::json("<html>"),
             std::nullopt,
             "Oops!",
             {"KLP_API_RESPONSE"}},
            {"expired login",
             LoopbackReply::json(
                 R"({"status":401,"msg":"expired","error_code":"1018","error_title":"Session"})", 401),
             "1018",
             "Session",
             {"KLP_API_RESPONSE", "AUTH_EXPIRED"}},
            {"error body that is no JSON",
             LoopbackReply::json("oops", 502),
             std::nullopt,
             "Oops!",
             {"KLP_API_RESPONSE"}},
            {"connection dropped", LoopbackReply::dropped(), "-1009", "You're Offline", {}},
        };
    }

    // The answer and the notifications are those of the failure.
    void expectFailed(const Answer& answer, const Failure& failure) const {
        ASSERT_TRUE(answer.error) << failure.name;
        EXPECT_EQ(answer.error->errorCode(), failure.errorCode) << failure.name;
        EXPECT_EQ(answer.error->title(), failure.title) << failure.name;
        EXPECT_EQ(notificationNames(), failure.posted) << failure.name;
    }

    std::vector<std::string> notificationNames() const {
        std::vector<std::string> names;
        for (const auto& notification : notifications) {
            names.push_back(notification.name);
        }
        return names;
    }

    std::string userInfoText(std::size_t index, std::string_view key) const {
        const auto* value = notifications.at(index).userInfo->find(key);
        return value != nullptr && value->stringValue() != nullptr ? *value->stringValue() : "<none>";
    }

    LoopbackServer server;
    std::vector<std::shared_ptr<NSObject>> observers;
    std::vector<Notification> notifications;
};

}  // namespace vyn::test
