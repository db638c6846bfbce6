#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vyn::test {

// One of the programs that draw screens, started in the background with a fixed time zone and locale so that
// what it draws does not depend on the machine. Its output goes to a log file kept for the failure message.
class ScreenProgram {
public:
    ScreenProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  std::filesystem::path log);
    ~ScreenProgram();
    ScreenProgram(const ScreenProgram&) = delete;
    ScreenProgram& operator=(const ScreenProgram&) = delete;

    // Waits for the program; true when it ran and exited with 0.
    bool finish();
    // What the program printed, for a failure message.
    std::string output() const;

private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    bool finished_ = false;
    bool succeeded_ = false;
    // How it ended, once waited for.
    std::string ending_;
};

}  // namespace vyn::test
