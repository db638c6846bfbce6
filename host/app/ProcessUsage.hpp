#pragma once

#include <chrono>

namespace vyn {

// The process's use of the machine since it was made: wall time, CPU time of all its threads, the CPU time of
// the calling thread (the main thread runs the whole framework), and the peak resident memory so far.
class ProcessUsage {
public:
    ProcessUsage();

    double wallSeconds() const;
    double cpuSeconds() const;
    double threadCpuSeconds() const;
    static double peakResidentMegabytes();

private:
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_;
    double threadCpuStart_;
};

}  // namespace vyn
