// How drawing a window scales with the size of its screen, each figure printed next to its target:
// - memory: a snapshot of N sibling views (opaque tiles apart from one another, each covering what lies
//   below it, so that what they leave uncovered is in as many pieces as there are tiles) may use
//   at most twice the memory of the bitmap and the views themselves;
// - depth: a tree of views as deep as layout accepts is drawn, never crashing the program. Each depth is
//   tried in a child process, so that a crash is reported rather than ending the run.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "coregraphics/CGContext.hpp"
#include "log/Logger.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"

namespace {

using namespace vyn;

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
long statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

// Lets the peak resident size start again from the current one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double megabytes(long bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

void measureSiblings(int count) {
    const long before = statusBytes("VmRSS");
    auto window = std::make_shared<UIWindow>();
    const CGSize size = window->bounds().size;
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * size.width / size.height)));
    const int rows = (count + columns - 1) / columns;
    const CGSize tile{size.width / columns, size.height / rows};
    for (int i = 0; i < count; ++i) {
        // Apart from one another, so that what is left uncovered is in as many pieces as there are tiles.
        auto view = std::make_shared<UIView>(CGRect((i % columns) * tile.width, (i / columns) * tile.height,
                                                    tile.width * 0.6, tile.height * 0.6));
        view->setBackgroundColor(UIColor(static_cast<CGFloat>(i % 7) / 7, 0.5, 0.5));
        window->addSubview(view);
    }
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    const long views = statusBytes("VmRSS") - before;
    const CGFloat scale = UIScreen::main().scale();
    const long bitmap = static_cast<long>(std::ceil(size.width * scale) * std::ceil(size.height * scale) * 4);
    resetPeak();
    const long settled = statusBytes("VmRSS");
    const auto path =
        std::filesystem::temp_directory_path() / ("render-siblings-" + std::to_string(getpid()) + ".png");
    const bool written = window->snapshot(path);
    std::filesystem::remove(path);
    const long drawing = statusBytes("VmHWM") - settled;
    const long used = views + drawing;
    const long target = 2 * (views + bitmap);
    std::printf(
        "%6d siblings: views %.1f MB, drawing %.1f MB at its peak (bitmap %.1f MB): %.1f MB in all "
        "(target %.1f MB: %s)%s\n",
        count, megabytes(views), megabytes(drawing), megabytes(bitmap), megabytes(used), megabytes(target),
        used <= target ? "met" : "missed", written ? "" : " [snapshot failed]");
}

// Lays out and draws a window holding a chain of `depth` views, in a child process, which leaves without
// letting the tree go (taking a tree that deep apart is not what is measured). The child tells through a
// pipe once layout is done, so that a crash is put down to layout or to drawing.
void measureDepth(int depth) {
    std::fflush(stdout);
    int laidOut[2];
    if (pipe(laidOut) != 0) {
        std::printf("%6d views deep: no pipe\n", depth);
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(laidOut[0]);
        auto window = std::make_shared<UIWindow>();
        UIView* parent = window.get();
        for (int level = 0; level < depth; ++level) {
            auto view = std::make_shared<UIView>(CGRect(0.01, 0.01, 300, 300));
            view->setBackgroundColor(UIColor(static_cast<CGFloat>(level % 2), 1, 1));
            parent->addSubview(view);
            parent = view.get();
        }
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        const char done = 1;
        const bool told = write(laidOut[1], &done, 1) == 1;
        const auto path =
            std::filesystem::temp_directory_path() / ("render-depth-" + std::to_string(getpid()) + ".png");
        const bool written = window->snapshot(path);
        std::filesystem::remove(path);
        _exit(written && told ? 0 : 3);
    }
    close(laidOut[1]);
    char done = 0;
    const bool layoutDone = read(laidOut[0], &done, 1) == 1;
    close(laidOut[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool drawn = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const char* outcome = drawn               ? "laid out and drawn"
                          : !layoutDone       ? "layout crashed: a depth layout does not accept"
                          : WIFEXITED(status) ? "laid out, snapshot failed"
                                              : "laid out, drawing crashed";
    std::printf("%6d views deep: %s (target: every depth layout accepts is drawn: %s)\n", depth, outcome,
                drawn || !layoutDone ? "met" : "missed");
}

}  // namespace

// With arguments, only the depths they name are tried.
int main(int argc, char** argv) {
    Logger::setMinimumLevel(LogLevel::error);
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            measureDepth(std::atoi(argv[i]));
        }
        return 0;
    }
    for (int count : {1'000, 10'000}) {
        measureSiblings(count);
    }
    for (int depth : {5'000, 7'000, 20'000, 50'000}) {
        measureDepth(depth);
    }
    return 0;
}
