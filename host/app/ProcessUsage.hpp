#pragma once

#include <chrono>

namespace vyn {

// The process's use of the machine since it was made: wall time, CPU time of all its threads, the CPU time of
// the calling thread (the main thread runs the whole framework), and the peak resident memory. For the peak
// of its own span it restarts the kernel's high-water mark; the process's peak stays known across restarts.
class ProcessUsage {
public:
    ProcessUsage();

    double wallSeconds() const;
    double cpuSeconds() const;
    double threadCpuSeconds() const;
    // Since this was made; the process's peak so far where the high-water mark cannot be restarted.
    double peakResidentMegabytes() const;
    static double processPeakResidentMegabytes();

private:
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_;
    double threadCpuStart_;
    bool peakRestarted_;
};

}  // namespace vyn
