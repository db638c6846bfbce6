/*
 * Runs a program as a child process with its output sent to a log, and turns its wait status into
 * a result and a readable ending. The constructor returns without waiting, so several can run side
 * by side; finish() blocks until the child ends, and should precede output(), which reads that
 * ending and the log. The destructor also waits, so no child is left unreaped.
 */
#include "ScreenProgram.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace vyn::test {
namespace {

// The parent's environment with the variables that change what a screen shows pinned.
std::vector<std::string> pinnedEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // LC_ variables go too, since they would take precedence over the LANG set below.
        if (std::strncmp(*entry, "TZ=", 3) != 0 && std::strncmp(*entry, "LC_", 3) != 0 &&
            std::strncmp(*entry, "LANG=", 5) != 0) {
            variables.emplace_back(*entry);
        }
    }
    variables.emplace_back("TZ=UTC");
    variables.emplace_back("LANG=C.UTF-8");
    return variables;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged; the
// closing null ends the list for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ScreenProgram::ScreenProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             std::filesystem::path log)
    : log_(std::move(log)) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    auto environment = pinnedEnvironment();
    auto argvPointers = pointersTo(argv);
    auto environmentPointers = pointersTo(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open: stderr then shares the log's descriptor and offset, so the two streams
    // don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&pid_, argv.front().c_str(), &actions, nullptr, argvPointers.data(),
                    environmentPointers.data()) != 0) {
        // Marks that there is no child, which finish() and output() check.
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ScreenProgram::~ScreenProgram() {
    finish();
}

bool ScreenProgram::finish() {
    // A child can be reaped only once, so later calls, including the destructor's, return the
    // stored result.
    if (!finished_ && pid_ > 0) {
        int status = 0;
        pid_t waited = 0;
        do {
            // A signal may interrupt the wait while the child still runs, so it is retried.
            waited = waitpid(pid_, &status, 0);
        } while (waited == -1 && errno == EINTR);
        succeeded_ = waited == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (waited != pid_) {
            ending_ = std::string("cannot wait for it: ") + std::strerror(errno);
        } else if (WIFSIGNALED(status)) {
            ending_ = "ended by signal " + std::to_string(WTERMSIG(status));
        } else {
            ending_ = "exit status " + std::to_string(WEXITSTATUS(status));
        }
    }
    finished_ = true;
    return succeeded_;
}

std::string ScreenProgram::output() const {
    std::ifstream file(log_);
    std::ostringstream text;
    text << file.rdbuf();
    return pid_ > 0 ? ending_ + "\n" + text.str() : "the program could not be started";
}

}  // namespace vyn::test
