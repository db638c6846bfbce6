#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/LoopbackServer.hpp"

namespace vyn::test {

// Where a recorder was when the kill came.
enum class KillPhase { opening, recording, uploading, finished };

// Rounds of a recorder process (trip_recorder) killed at random moments, against an upload server on loopback
// that loses some of its replies, all on one store that is now and then started afresh. After each round
// the store and the server are checked: the file is sound, every point the recorder acknowledged is in the
// store or was accepted by the server, and a point is accepted again only when the reply that accepted it
// can have been lost.
class CrashTrial {
public:
    struct Figures {
        int rounds = 0;
        std::map<KillPhase, int> kills;
        int acknowledged = 0;
        int lost = 0;
        int unsoundFiles = 0;
        int acceptedTwice = 0;
        int acceptedTooOften = 0;
        int uploadRequests = 0;
        int droppedReplies = 0;
    };

    CrashTrial(std::filesystem::path recorder, unsigned seed);
    ~CrashTrial();
    CrashTrial(const CrashTrial&) = delete;
    CrashTrial& operator=(const CrashTrial&) = delete;

    // Runs one round and checks the result; returns what was found wrong (empty when all is sound).
    std::vector<std::string> runRound();

    Figures figures() const;

private:
    struct Acceptance {
        int round = 0;
        std::size_t request = 0;
    };
    struct Round {
        KillPhase phase = KillPhase::opening;
        std::size_t lastRequest = 0;
    };

    std::vector<std::string> check(int round);
    void waitForStragglers();
    void answer(const std::string& body, std::size_t request, bool drop, std::vector<std::int64_t>& listed);

    std::filesystem::path recorder_;
    std::filesystem::path home_;
    std::mt19937 random_;
    LoopbackServer server_;
    int nextPoint_ = 0;
    std::set<int> acknowledged_;
    std::vector<Round> rounds_;
    Figures figures_;

    mutable std::mutex mutex_;  // Guards what the server's threads write below.
    int currentRound_ = 0;
    std::size_t requests_ = 0;
    std::map<int, std::vector<Acceptance>> accepted_;
};

}  // namespace vyn::test
