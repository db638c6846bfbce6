/*
 * Runs the built server as a child process and checks it from outside: the first line it prints,
 * its exit status and a reply over HTTP. A test constructs a ServerProcess, asserts started(),
 * since line() and finish() use the pipe and the process id unchecked, and then calls finish()
 * once to collect the exit status. A child that no finish() has waited for is killed by the
 * destructor, so a failed assertion leaves no server running.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace vyn::test {
namespace {

// The built vyn-server, started with `arguments`, its standard output read through a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        // The program goes in front before any pointer is taken, because inserting moves the
        // strings. It serves as argv[0] and as the path to spawn.
        arguments.insert(arguments.begin(), VYN_SERVER_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int pipe[2];
        if (::pipe(pipe) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            // After a failed spawn the id is not to be relied on; -1 makes started() false and
            // keeps the destructor from signalling anything.
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // While the parent holds a write end of its own, reading never reaches the end of the
        // output, even after the child has exited.
        close(pipe[1]);
        output_ = fdopen(pipe[0], "r");
    }

    ~ServerProcess() {
        // Once waitpid has collected the child, the system may give its id to another process, so
        // it must not be signalled again.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) {
            fclose(output_);
        }
    }

    bool started() const { return pid_ > 0 && output_; }

    // The next line of output, without its line break; empty at the end.
    std::string line() {
        std::array<char, 512> text{};
        // Takes at most 511 characters; a longer line comes back in pieces over several calls.
        if (!fgets(text.data(), static_cast<int>(text.size()), output_)) {
            return {};
        }
        std::string read = text.data();
        if (!read.empty() && read.back() == '\n') {
            read.pop_back();
        }
        return read;
    }

    // Sends `signal` (if given) and returns the exit status.
    int finish(int signal = 0) {
        if (signal != 0) {
            kill(pid_, signal);
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        // Death by a signal gives -1, so the 0 expected after SIGTERM means that the server ended
        // by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool exited_ = false;
};

TEST(VynServerProgramTest, HelpPrintsTheUsage) {
    ServerProcess program({"--help"});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.line(), "usage: vyn-server [--port N]");
    EXPECT_EQ(program.finish(), 0);
}

TEST(VynServerProgramTest, ServesOnLoopbackUntilTerminated) {
    // Port 0 lets the system pick a free port, so the real one has to be read from the
    // announcement.
    ServerProcess program({"--port", "0"});
    ASSERT_TRUE(program.started());
    const std::string announcement = "vyn-server listening on http://127.0.0.1:";
    const auto first = program.line();
    ASSERT_EQ(first.rfind(announcement, 0), 0u) << first;
    const int port = std::stoi(first.substr(announcement.size()));
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Get("/v4/phone_countries");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    EXPECT_EQ(program.finish(SIGTERM), 0);
}

TEST(VynServerProgramTest, RefusesAnArgumentItDoesNotKnow) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "http"}, std::vector<std::string>{"--port", "70000"},
          std::vector<std::string>{"--verbose"}}) {
        ServerProcess program(arguments);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.finish(), 2);
    }
}

}  // namespace
}  // namespace vyn::test
