// Runs hundreds of rounds of a trip recorder killed at random moments and prints what the rounds found.
// Usage: trip_crash_trial [rounds] [seed]
#include <cstdio>
#include <random>
#include <string>

#include "shared/trip/crash/CrashTrial.hpp"

// Drives one CrashTrial through the rounds, printing each round's faults as soon as that round
// returns, then reads the trial's figures once after the loop for the summary.
int main(int argc, char** argv) {
    using vyn::test::KillPhase;
    // Text that is not a number makes std::stoi throw, which nothing here catches; zero or a
    // negative count skips the loop and exits with 0.
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 300;
    // Without a second argument the seed differs between runs, so the summary prints it; to reuse
    // it, pass the round count first.
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : std::random_device{}();
    vyn::test::CrashTrial trial(VYN_TRIP_RECORDER, seed);
    int faults = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& fault : trial.runRound()) {
            std::printf("FAULT %s\n", fault.c_str());
            ++faults;
        }
    }
    const auto figures = trial.figures();
    // at() throws for a missing key, so a phase in which no kill was counted is looked up with
    // count() first and shown as 0.
    auto kills = [&](KillPhase phase) { return figures.kills.count(phase) ? figures.kills.at(phase) : 0; };
    std::printf("crash trial, seed %u: %d rounds\n", seed, figures.rounds);
    std::printf("  killed while opening the store: %d, recording: %d, uploading: %d; finished: %d\n",
                kills(KillPhase::opening), kills(KillPhase::recording), kills(KillPhase::uploading),
                kills(KillPhase::finished));
    std::printf("  points acknowledged: %d, lost: %d; unsound files: %d\n", figures.acknowledged,
                figures.lost, figures.unsoundFiles);
    std::printf(
        "  upload requests: %d (%d replies dropped); points accepted twice: %d, more often than a lost "
        "reply explains: %d\n",
        figures.uploadRequests, figures.droppedReplies, figures.acceptedTwice, figures.acceptedTooOften);
    // Only faults returned by runRound() decide the exit status; the lost, unsound and
    // accepted-twice figures are printed but not checked here.
    return faults == 0 ? 0 : 1;
}
