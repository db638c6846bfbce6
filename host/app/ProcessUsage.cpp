/*
 * Measures wall and CPU time as differences from readings taken when the object is made. Peak
 * memory cannot be had by subtraction: the constructor saves the kernel's high-water mark in an
 * atomic shared by the whole process, then restarts the mark, so that later readings cover the
 * time since.
 */
#include "ProcessUsage.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fstream>
#include <string>

namespace vyn {
namespace {

double seconds(const timeval& value) {
    return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) / 1e6;
}

double processCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The kernel's high-water mark of resident memory, in kilobytes.
long highWaterMarkKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            // Skips the six characters of "VmHWM:"; stol passes over the blanks and stops before
            // the unit.
            return std::stol(line.substr(6));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The highest mark read before any restart of it.
std::atomic<long> peakBeforeRestartsKilobytes{0};

bool restartHighWaterMark() {
    // Read before the restart below, which wipes it.
    const long peak = highWaterMarkKilobytes();
    long seen = peakBeforeRestartsKilobytes.load();
    // A failed exchange reloads `seen`, so the loop ends once this peak is stored or a higher one
    // is there.
    while (peak > seen && !peakBeforeRestartsKilobytes.compare_exchange_weak(seen, peak)) {
    }
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // Forces the write now, so that a refusal by the kernel shows in good().
    clearRefs.flush();
    return clearRefs.good();
}

}  // namespace

ProcessUsage::ProcessUsage()
    : wallStart_(std::chrono::steady_clock::now()),
      cpuStart_(processCpu()),
      threadCpuStart_(threadCpu()),
      peakRestarted_(restartHighWaterMark()) {}

double ProcessUsage::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

double ProcessUsage::cpuSeconds() const {
    return processCpu() - cpuStart_;
}

// Meaningful only on the thread that made the object, since the clock is the calling thread's.
double ProcessUsage::threadCpuSeconds() const {
    return threadCpu() - threadCpuStart_;
}

double ProcessUsage::peakResidentMegabytes() const {
    return peakRestarted_ ? static_cast<double>(highWaterMarkKilobytes()) / 1024.0
                          : processPeakResidentMegabytes();
}

// The current mark may be lower than one saved before a restart: with 300 MB saved and 120 MB now,
// the answer is 300.
double ProcessUsage::processPeakResidentMegabytes() {
    return static_cast<double>(std::max(peakBeforeRestartsKilobytes.load(), highWaterMarkKilobytes())) /
           1024.0;
}

}  // namespace vyn
