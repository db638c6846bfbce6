#include <gmock/gmock.h>

#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"

namespace vyn {
namespace {

TEST(LoggerTest, AddedSinksReceiveEveryLevel) {
    auto sink = std::make_shared<CapturingLogSink>();
    Logger::addSink(sink);
    Logger::d("debug line");
    Logger::e("error line");
    auto lines = sink->lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].level, LogLevel::debug);
    EXPECT_EQ(lines[1].message, "error line");
}

TEST(LoggerTest, RegisteredSecretsNeverReachASink) {
    auto sink = std::make_shared<CapturingLogSink>();
    Logger::addSink(sink);
    Logger::registerSecret("tok-SECRET-1234");
    Logger::i("auth-token: tok-SECRET-1234 and again tok-SECRET-1234");
    EXPECT_FALSE(sink->contains("tok-SECRET-1234"));
    EXPECT_TRUE(sink->contains("auth-token: <redacted> and again <redacted>"));
}

TEST(LoggerTest, LinesBelowTheMinimumLevelAreDropped) {
    auto sink = std::make_shared<CapturingLogSink>();
    Logger::addSink(sink);
    Logger::setMinimumLevel(LogLevel::warning);
    Logger::i("quiet");
    Logger::w("loud");
    Logger::setMinimumLevel(LogLevel::verbose);
    EXPECT_FALSE(sink->contains("quiet"));
    EXPECT_TRUE(sink->contains("loud"));
}

}  // namespace
}  // namespace vyn
