#include "ProcessUsage.hpp"

#include <sys/resource.h>

#include <ctime>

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

}  // namespace

ProcessUsage::ProcessUsage()
    : wallStart_(std::chrono::steady_clock::now()), cpuStart_(processCpu()), threadCpuStart_(threadCpu()) {}

double ProcessUsage::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

double ProcessUsage::cpuSeconds() const {
    return processCpu() - cpuStart_;
}

double ProcessUsage::threadCpuSeconds() const {
    return threadCpu() - threadCpuStart_;
}

double ProcessUsage::peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace vyn
