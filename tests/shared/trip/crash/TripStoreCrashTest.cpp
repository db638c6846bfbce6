/*
 * Runs eight rounds of one crash trial and expects each to report nothing wrong; the random seed
 * goes into the trace, so a failure names the one it ran with.
 */
#include <gmock/gmock.h>

#include <random>

#include "shared/trip/crash/CrashTrial.hpp"

namespace vyn::test {
namespace {

// A few rounds here; bench/crash runs hundreds and prints the figures.
TEST(TripStoreCrashTest, RecordersKilledAtRandomMomentsLoseNoAcknowledgedPointAndLeaveASoundFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    CrashTrial trial(VYN_TRIP_RECORDER, seed);
    for (int round = 0; round < 8; ++round) {
        EXPECT_THAT(trial.runRound(), ::testing::IsEmpty());
    }
    const auto figures = trial.figures();
    EXPECT_GT(figures.acknowledged, 0);
    // Some round must have been cut short; a missing key means no round finished.
    EXPECT_LT(figures.kills.count(KillPhase::finished) ? figures.kills.at(KillPhase::finished) : 0,
              figures.rounds);
}

}  // namespace
}  // namespace vyn::test
