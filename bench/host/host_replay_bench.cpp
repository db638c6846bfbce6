// Runs vyn-host on the virtual clock, on the bundled 15-minute city drive, a generated two-hour drive and a
// generated day-long drive, each in a process of its own, and prints for each the wall time, CPU time and
// peak resident memory of the drive (replay and uploads, from the host's summary) and of the whole run
// (screens included), beside the framework's own CPU time per driving hour. The two-hour drive runs a second
// time with the app's sandbox in memory (/dev/shm), which takes the disk's flush latency out of the figures.
//
//     host_replay_bench [path to vyn-host]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTargetWallSeconds = 3;
constexpr double kTargetPeakMegabytes = 50;
// The whole run of a day's drive (86 520 fixes: the trace, the replay, the framework's store and uploads,
// the server stand-in holding every point, and the screens drawing the day-long route) stays within 350 MB:
// a phone ends an app that passes about 1.4 GB (3 GB of memory), and the framework, one part of the
// car-rental app, keeps to a quarter of that. A day is the longest drive a phone records between two charges.
constexpr double kTargetDayPeakMegabytes = 350;
constexpr double kEarthRadius = 6'371'008.8;

struct Position {
    double lat;
    double lng;
};

Position moved(Position from, double metres, double courseDegrees) {
    const double course = courseDegrees * M_PI / 180;
    from.lat += metres * std::cos(course) / kEarthRadius * 180 / M_PI;
    from.lng += metres * std::sin(course) / (kEarthRadius * std::cos(from.lat * M_PI / 180)) * 180 / M_PI;
    return from;
}

// At rest at home for a minute, `hours` of driving at varying speed along a slowly turning road, then
// parked and a few minutes on foot; one row a second.
void writeDrive(const fs::path& path, int hours) {
    std::ofstream file(path);
    file << "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> accuracy(4, 9);
    Position position{12.9352, 77.6245};
    double course = 40;
    int t = 0;
    const auto row = [&](double speed, const char* activity) {
        char line[160];
        std::snprintf(line, sizeof line, "%d,%.7f,%.7f,%.2f,%.1f,%.1f,%s\n", t++, position.lat, position.lng,
                      speed, speed > 0 ? course : -1.0, accuracy(random), activity);
        file << line;
    };
    for (int i = 0; i < 60; ++i) {
        row(0, "stationary");
    }
    const int kDriveSeconds = hours * 3600;
    for (int i = 0; i < kDriveSeconds; ++i) {
        const double ramp = std::min({1.0, i / 20.0, (kDriveSeconds - i) / 20.0});
        const double speed = ramp * (14 + 6 * std::sin(i / 90.0));
        course = std::fmod(course + 0.25 * std::sin(i / 600.0), 360);
        position = moved(position, speed, course);
        row(speed, "automotive");
    }
    for (int i = 0; i < 60; ++i) {
        row(0, "stationary");
    }
    for (int i = 0; i < 180; ++i) {
        position = moved(position, 1.3, course);
        row(1.3, "walking");
    }
}

struct Measure {
    int status = -1;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    // "drive and uploads: wall time X s, CPU time Y s, peak memory Z MB"
    double driveWallSeconds = -1;
    double driveCpuSeconds = -1;
    double drivePeakMegabytes = -1;
    std::string frameworkCpu;
};

double seconds(const timeval& value) {
    return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) / 1e6;
}

std::string summaryValue(const fs::path& summary, const std::string& key) {
    std::ifstream file(summary);
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(key)) {
            return line.substr(key.size());
        }
    }
    return "?";
}

Measure runHost(const std::string& program, const fs::path& trace, const fs::path& out) {
    std::vector<std::string> words{program, "--trace", trace.string(), "--out", out.string()};
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Measure measure;
    measure.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    measure.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    measure.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // The host restarts the kernel's high-water mark for the drive's own peak; its summary keeps the whole
    // run's.
    double summaryPeak = 0;
    std::sscanf(summaryValue(out / "summary.txt", "peak memory: ").c_str(), "%lf", &summaryPeak);
    measure.peakMegabytes = std::max(static_cast<double>(usage.ru_maxrss) / 1024, summaryPeak);
    measure.frameworkCpu = summaryValue(out / "summary.txt", "framework CPU per driving hour: ");
    std::sscanf(summaryValue(out / "summary.txt", "drive and uploads: ").c_str(),
                "wall time %lf s, CPU time %lf s, peak memory %lf MB", &measure.driveWallSeconds,
                &measure.driveCpuSeconds, &measure.drivePeakMegabytes);
    fs::remove_all(out);
    return measure;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : VYN_HOST_PROGRAM;
    const auto scratch = fs::temp_directory_path() / ("vyn-host-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const auto twoHours = scratch / "two-hour-drive.csv";
    writeDrive(twoHours, 2);
    const auto day = scratch / "day-drive.csv";
    writeDrive(day, 24);

    const auto inMemory = fs::path("/dev/shm") / ("vyn-host-bench-" + std::to_string(getpid()));
    enum class Target { none, driveTimeAndMemory, wholeRunMemory };
    struct Case {
        const char* name;
        fs::path trace;
        fs::path out;
        Target target;
    };
    const std::vector<Case> cases = {
        {"city drive (15 min)", fs::path(VYN_TRACES_DIR) / "city-drive.csv", scratch / "out", Target::none},
        {"generated drive (2 h)", twoHours, scratch / "out", Target::driveTimeAndMemory},
        {"  sandbox in memory", twoHours, inMemory, Target::driveTimeAndMemory},
        {"generated drive (24 h)", day, scratch / "out", Target::wholeRunMemory}};
    std::printf("%-22s %27s   %27s   %s\n", "", "drive and uploads", "whole run (with screens)",
                "framework CPU");
    std::printf("%-22s %8s %8s %9s   %8s %8s %9s   %s\n", "trace", "wall s", "CPU s", "peak MB", "wall s",
                "CPU s", "peak MB", "per driving hour");
    bool ran = true;
    for (const auto& entry : cases) {
        const auto measure = runHost(program, entry.trace, entry.out);
        if (measure.status != 0) {
            std::printf("%-22s vyn-host exited with %d\n", entry.name, measure.status);
            ran = false;
            continue;
        }
        std::printf("%-22s %8.2f %8.2f %9.1f   %8.2f %8.2f %9.1f   %s\n", entry.name,
                    measure.driveWallSeconds, measure.driveCpuSeconds, measure.drivePeakMegabytes,
                    measure.wallSeconds, measure.cpuSeconds, measure.peakMegabytes,
                    measure.frameworkCpu.c_str());
        if (entry.target == Target::wholeRunMemory) {
            std::printf("  target for the whole run: peak < %.0f MB %s\n", kTargetDayPeakMegabytes,
                        measure.peakMegabytes < kTargetDayPeakMegabytes ? "met" : "MISSED");
        }
        if (entry.target == Target::driveTimeAndMemory) {
            const bool fast = measure.driveWallSeconds < kTargetWallSeconds;
            const bool small = measure.drivePeakMegabytes < kTargetPeakMegabytes;
            std::printf("  targets for the drive: wall < %.0f s %s, peak < %.0f MB %s\n", kTargetWallSeconds,
                        fast ? "met" : "MISSED", kTargetPeakMegabytes, small ? "met" : "MISSED");
        }
    }
    fs::remove_all(scratch);
    return ran ? 0 : 1;
}
