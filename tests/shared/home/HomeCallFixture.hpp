#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>

#include "VYNStorage.hpp"
#include "dispatch/RunLoop.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "support/LoopbackServer.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"

namespace vyn::test {

// A home view model talking to a loopback server as the testing environment, logged in with a known token.
class HomeCallFixture : public ::testing::Test {
protected:
    // What a completion received, and how often it ran.
    struct Answer {
        int calls = 0;
        std::shared_ptr<VynCoreVYNError> error;
    };

    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage().setAuthToken("token-1");
    }

    static VynCoreVYNHomeVM::CompletionHandler recordInto(const std::shared_ptr<Answer>& answer) {
        return [answer](std::shared_ptr<VynCoreVYNError> error) {
            ++answer->calls;
            answer->error = std::move(error);
        };
    }

    // Runs the main loop until the completion has run, then on until idle so that a second answer would show.
    static void await(const Answer& answer) {
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return answer.calls > 0; }, std::chrono::seconds(10)));
        ASSERT_TRUE(RunLoop::main().runUntilIdle(std::chrono::seconds(10)));
        EXPECT_EQ(answer.calls, 1);
    }

    // Fetches with the maps the home screen passes, and waits for the answer.
    Answer fetch(VynCoreVYNHomeVM& vm) {
        auto answer = std::make_shared<Answer>();
        vm.fetchHomeDetailsCarEnvironment(testing(), VynCoreVYNHomeVM::Dictionary{{"version", 2}},
                                          VynCoreVYNHomeVM::Dictionary{{"version", 2}}, false,
                                          recordInto(answer));
        await(*answer);
        return *answer;
    }

    static std::shared_ptr<VynCoreVYNEnvironment> testing() { return VynCoreVYNEnvironment::testing(); }

    LoopbackServer server;
};

}  // namespace vyn::test
