#include "shared/trip/crash/CrashTrial.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>

#include "shared/trip/crash/CrashPoint.hpp"

extern char** environ;

namespace vyn::test {

namespace {

namespace fs = std::filesystem;

constexpr int kPointsPerRound = 300;
constexpr int kRoundsPerStore = 4;
constexpr double kDroppedReplyShare = 0.2;

// A kill is the same for a memory-backed file as for a disk file, minus the waits for the disk.
fs::path trialFolder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "vyn-crash-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder for the crash trial");
    }
    return pattern;
}

// Where the framework keeps its trip store below its sandbox root.
fs::path storeFile(const fs::path& home) {
    return home / "Library" / "Application Support" / "databases" / "vyn.db";
}

// Every time a body carries, whichever point it belongs to: replying with all of them accepts the body whole.
void collectTimes(const nlohmann::json& value, std::vector<std::int64_t>& times) {
    if (value.is_object()) {
        for (const auto& [key, field] : value.items()) {
            if ((key == "time" || key == "start_time" || key == "end_time" ||
                 key == "false_trip_detected_at") &&
                field.is_number_integer()) {
                times.push_back(field.get<std::int64_t>());
            } else {
                collectTimes(field, times);
            }
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            collectTimes(element, times);
        }
    }
}

struct StoreReading {
    bool exists = false;
    std::string integrity;
    std::set<int> points;
};

StoreReading readStore(const fs::path& file) {
    StoreReading reading;
    if (!fs::exists(file)) {
        return reading;
    }
    reading.exists = true;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        reading.integrity = sqlite3_errmsg(db);
        sqlite3_close(db);
        return reading;
    }
    sqlite3_busy_timeout(db, 5000);
    // The error of a statement that cannot be prepared, or nothing.
    auto each = [&](const char* sql, auto&& onRow) -> std::optional<std::string> {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            return sqlite3_errmsg(db);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            onRow(statement);
        }
        sqlite3_finalize(statement);
        return std::nullopt;
    };
    const auto unreadable = each("PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        reading.integrity = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    });
    if (unreadable) {
        reading.integrity = *unreadable;
    }
    // A recorder killed after creating the file and before its schema leaves a sound file without tables; the
    // next one creates them.
    const auto unlisted = each(
        "SELECT lat FROM tripPoint WHERE eventType = 'LOCATION'",
        [&](sqlite3_stmt* row) { reading.points.insert(crashPointIndex(sqlite3_column_double(row, 0))); });
    if (unlisted && unlisted->rfind("no such table", 0) != 0) {
        reading.integrity = *unlisted;
    }
    sqlite3_close(db);
    return reading;
}

}  // namespace

CrashTrial::CrashTrial(fs::path recorder, unsigned seed)
    : recorder_(std::move(recorder)), home_(trialFolder()), random_(seed) {
    server_.on("POST", "/trips", [this](const RecordedRequest& request) {
        std::vector<std::int64_t> listed;
        bool drop = false;
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            index = requests_++;
            drop = std::bernoulli_distribution(kDroppedReplyShare)(random_);
        }
        answer(request.body, index, drop, listed);
        if (drop) {
            return LoopbackReply::dropped();
        }
        std::string data;
        for (const auto time : listed) {
            data += (data.empty() ? "" : ",") + std::to_string(time);
        }
        return LoopbackReply::json(R"({"status":1,"data":[)" + data + "]}");
    });
}

CrashTrial::~CrashTrial() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

void CrashTrial::answer(const std::string& body, std::size_t request, bool drop,
                        std::vector<std::int64_t>& listed) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        return;
    }
    collectTimes(json, listed);
    std::lock_guard lock(mutex_);
    ++figures_.uploadRequests;
    if (drop) {
        ++figures_.droppedReplies;
        return;
    }
    for (const auto& trip : json.value("trips", nlohmann::json::array())) {
        for (const auto& event : trip.value("events", nlohmann::json::array())) {
            if (event.contains("latitude") && event["latitude"].is_number()) {
                accepted_[crashPointIndex(event["latitude"].get<double>())].push_back(
                    {currentRound_, request});
            }
        }
    }
}

std::vector<std::string> CrashTrial::runRound() {
    const int round = static_cast<int>(rounds_.size());
    if (round % kRoundsPerStore == 0) {
        // A fresh store: the next recorder creates the file, its schema and its journal.
        fs::remove_all(home_);
        fs::create_directories(home_);
        acknowledged_.clear();
    }
    {
        std::lock_guard lock(mutex_);
        currentRound_ = round;
    }
    // A third of the kills aim at the store's opening; the rest anywhere in the round. The delay counts from
    // the recorder's "opening", not from its spawn: on a loaded machine a sanitized process can take longer
    // to start than the whole window, and a kill before it touches the store tells nothing.
    const int windowMs = std::bernoulli_distribution(1.0 / 3)(random_) ? 30 : 400;
    const auto killDelay =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, windowMs * 1000)(random_));
    // A recorder that never says "opening" is killed after this long, and the round reports it.
    auto killAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {"cannot make a pipe"};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The recorder logs every upload the server drops on purpose.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment{"VYN_HOME=" + home_.string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).substr(0, 9) != "VYN_HOME=") {
            environment.emplace_back(*entry);
        }
    }
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const std::string base = server_.baseUrl(), first = std::to_string(nextPoint_),
                      count = std::to_string(kPointsPerRound);
    std::string program = recorder_.string();
    char* argv[] = {program.data(), const_cast<char*>(base.c_str()), const_cast<char*>(first.c_str()),
                    const_cast<char*>(count.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return {"cannot start " + program};
    }
    nextPoint_ += kPointsPerRound;

    Round state;
    bool killed = false;
    std::string pending;
    auto take = [&](const std::string& line) {
        if (line == "opening") {
            state.phase = KillPhase::opening;
            killAt = std::chrono::steady_clock::now() + killDelay;
        } else if (line == "open" || line == "uploaded") {
            state.phase = KillPhase::recording;
        } else if (line == "upload") {
            state.phase = KillPhase::uploading;
        } else if (line.rfind("point ", 0) == 0) {
            acknowledged_.insert(std::stoi(line.substr(6)));
            ++figures_.acknowledged;
        }
    };
    for (;;) {
        if (!killed) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                killAt - std::chrono::steady_clock::now());
            pollfd readable{pipeFds[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0) {
                ::kill(child, SIGKILL);
                killed = true;
                continue;
            }
        }
        char buffer[4096];
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            take(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<std::string> faults;
    if (killed) {
        waitForStragglers();
    } else {
        state.phase = KillPhase::finished;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            faults.push_back("round " + std::to_string(round) + ": the recorder failed on its own");
        }
    }
    {
        std::lock_guard lock(mutex_);
        state.lastRequest = requests_ == 0 ? 0 : requests_ - 1;
    }
    rounds_.push_back(state);
    ++figures_.rounds;
    ++figures_.kills[state.phase];
    auto found = check(round);
    faults.insert(faults.end(), found.begin(), found.end());
    return faults;
}

std::vector<std::string> CrashTrial::check(int round) {
    std::vector<std::string> faults;
    const std::string where = "round " + std::to_string(round) + ": ";
    const auto store = readStore(storeFile(home_));
    if (store.exists && store.integrity != "ok") {
        ++figures_.unsoundFiles;
        faults.push_back(where + "integrity check says " + store.integrity);
    }
    std::lock_guard lock(mutex_);
    for (const int point : acknowledged_) {
        if (!store.points.contains(point) && !accepted_.contains(point)) {
            ++figures_.lost;
            faults.push_back(where + "point " + std::to_string(point) + " was acknowledged and is gone");
        }
    }
    // A point is accepted again only after a round that died while the reply accepting it was on its way.
    figures_.acceptedTwice = 0;
    figures_.acceptedTooOften = 0;
    for (const auto& [point, acceptances] : accepted_) {
        figures_.acceptedTwice += acceptances.size() == 2 ? 1 : 0;
        for (std::size_t at = 0; at + 1 < acceptances.size(); ++at) {
            const auto& earlier = acceptances[at];
            const auto& died = rounds_[static_cast<std::size_t>(earlier.round)];
            if (died.phase != KillPhase::uploading || earlier.request != died.lastRequest) {
                ++figures_.acceptedTooOften;
                faults.push_back(where + "point " + std::to_string(point) + " was accepted again in round " +
                                 std::to_string(acceptances[at + 1].round));
                break;
            }
        }
    }
    return faults;
}

// A request the recorder sent just before it was killed can still be in the server's socket: the server takes
// it, and answers no one, a moment later. It belongs to the round that sent it, which ends only once the
// requests have stopped coming.
void CrashTrial::waitForStragglers() {
    constexpr auto kQuiet = std::chrono::milliseconds(150);
    constexpr int kMostWaits = 20;
    const auto requestsSoFar = [this] {
        std::lock_guard lock(mutex_);
        return requests_;
    };
    auto seen = requestsSoFar();
    for (int wait = 0; wait < kMostWaits; ++wait) {
        std::this_thread::sleep_for(kQuiet);
        const auto now = requestsSoFar();
        if (now == seen) {
            return;
        }
        seen = now;
    }
}

CrashTrial::Figures CrashTrial::figures() const {
    std::lock_guard lock(mutex_);
    return figures_;
}

}  // namespace vyn::test
