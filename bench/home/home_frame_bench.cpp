// One frame of each home tab, as the driver sees it: the home screen fetches the canned home reply from a
// loopback server, then every view of the window is marked for layout, the window is laid out and drawn into
// a bitmap the size of the screen (no file is written). Prints the median and the worst of the runs against
// the 16.7 ms of a 60 Hz frame.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Live/LifetimeScore/VYNLifetimeScoreVC.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/VYNHomeScreenVC.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "coregraphics/CGContext.hpp"
#include "corelocation/LocationDevice.hpp"
#include "coremotion/MotionDevice.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "log/Logger.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNMockType.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

constexpr int runs = 60;
constexpr double frameBudgetMs = 16.7;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "home_frame_bench: %s\n", why.c_str());
    std::exit(1);
}

void markForLayout(UIView& view) {
    view.setNeedsLayout();
    for (const auto& subview : view.subviews()) {
        markForLayout(*subview);
    }
}

void settle(double seconds) {
    if (!RunLoop::main().runFor(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)))) {
        fail("the main loop did not settle");
    }
}

// Times `runs` frames of what the window shows and prints their median and worst.
double median(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    return millis[millis.size() / 2];
}

// Times `runs` frames of what the window shows and prints the median and worst frame, and the median of
// each half (layout, drawing).
void measure(const char* tab, UIWindow& window) {
    const CGFloat scale = UIScreen::main().scale();
    const CGSize size = window.bounds().size;
    std::vector<double> frames;
    std::vector<double> layouts;
    std::vector<double> drawings;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        markForLayout(window);
        window.layoutIfNeeded();
        const auto laidOut = std::chrono::steady_clock::now();
        auto bitmap = CGContext::makeBitmap(static_cast<int>(size.width * scale),
                                            static_cast<int>(size.height * scale));
        bitmap->scaleBy(scale, scale);
        window.layer()->render(*bitmap);
        const auto drawn = std::chrono::steady_clock::now();
        layouts.push_back(std::chrono::duration<double, std::milli>(laidOut - start).count());
        drawings.push_back(std::chrono::duration<double, std::milli>(drawn - laidOut).count());
        frames.push_back(layouts.back() + drawings.back());
        settle(0.1);
    }
    const double frame = median(frames);
    std::printf(
        "%-10s frames over %d runs: median %.2f ms, worst %.2f ms (target %.1f ms: %s); "
        "median layout %.2f ms, drawing %.2f ms\n",
        tab, runs, frame, *std::max_element(frames.begin(), frames.end()), frameBudgetMs,
        frame <= frameBudgetMs ? "met" : "missed", median(layouts), median(drawings));
}

int run() {
    test::LoopbackServer server;
    server.on("GET", "/home",
              test::LoopbackReply::json(VynCoreVYNMockType(VynCoreVYNEndPoint::home()).json()));
    setenv("VYN_BASE_URL_TESTING", server.baseUrl().c_str(), 1);
    VirtualClock::install(Clock::time_point(std::chrono::seconds(1'700'000'000)));
    Bundle::setMainBundlePath(std::filesystem::path(VYN_BUNDLE_DIR).parent_path());
    ZFontLoader::loadAllFonts();
    LocationDevice::shared().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    MotionDevice::shared().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    VynCoreVYNStorage().setIsLoggedIn(true);

    auto window = std::make_shared<UIWindow>();
    auto home = std::make_shared<VYNHomeScreenVC>();
    window->setRootViewController(std::make_shared<UINavigationController>(home));
    window->makeKeyAndVisible();
    if (!RunLoop::main().runUntil([&] { return home->tripScoreVC() != nullptr; })) {
        fail("the home reply never arrived");
    }
    settle(3);
    measure("Trip score", *window);

    UserEvents::tap(*home->segmentControl()->buttons()[1]);
    settle(3);
    if (home->lifetimeScoreVC() == nullptr) {
        fail("the lifetime tab did not open");
    }
    measure("Lifetime", *window);
    window->setRootViewController(nullptr);
    settle(3600);
    return 0;
}

}  // namespace
}  // namespace vyn

int main() {
    vyn::test::TemporaryDirectory sandbox;
    setenv("VYN_HOME", sandbox.path().c_str(), 1);
    unsetenv("VYN_ANALYTICS_WRITE_KEY");
    vyn::Logger::setMinimumLevel(vyn::LogLevel::warning);
    return vyn::run();
}
