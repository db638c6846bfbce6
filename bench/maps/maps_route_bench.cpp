// What a long trip costs on the alerts map: a 50 000-point route (a fix every 12 m) is drawn on a trip map
// below the navigation bar of a screen, and the bench prints what each step adds to the resident memory, at
// its peak and still held after it, per route point: holding the route (its points and the dash spans of
// the trip map's pattern), the status bar's one-pixel read of the screen, drawing the window into a bitmap
// the size of the screen at the trip map's zoom, and again with the whole route in view. Freed memory is
// handed back before each step. Drawing is to cost no more than a few bytes per point beyond what the route
// holds.

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Home/Setting/View/TripMapConfig.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "coregraphics/CGContext.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "log/Logger.hpp"
#include "maps/GMSCameraUpdate.hpp"
#include "maps/GMSCoordinateBounds.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

constexpr std::size_t kPoints = 50'000;
// Bytes per route point that drawing may add.
constexpr double kTargetDrawBytesPerPoint = 8;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "maps_route_bench: %s\n", why.c_str());
    std::exit(1);
}

// A drive through the city: a fix every 12 m, the heading turning slowly one way and the other.
std::vector<CLLocationCoordinate2D> drive() {
    std::vector<CLLocationCoordinate2D> points;
    double latitude = 12.9;
    double longitude = 77.5;
    double heading = 0;
    constexpr double metresPerDegree = 111'320;
    for (std::size_t i = 0; i < kPoints; ++i) {
        points.push_back({latitude, longitude});
        heading += 0.05 * std::sin(static_cast<double>(i) / 300.0);
        latitude += 12 * std::cos(heading) / metresPerDegree;
        longitude += 12 * std::sin(heading) / (metresPerDegree * std::cos(latitude * M_PI / 180));
    }
    return points;
}

void appendEncoded(long value, std::string& text) {
    value = value < 0 ? ~(value << 1) : (value << 1);
    while (value >= 0x20) {
        text += static_cast<char>((0x20 | (value & 0x1f)) + 63);
        value >>= 5;
    }
    text += static_cast<char>(value + 63);
}

// The route as the alerts reply carries it: an encoded polyline.
std::string encoded(const std::vector<CLLocationCoordinate2D>& points) {
    std::string text;
    long lastLatitude = 0;
    long lastLongitude = 0;
    for (const auto& point : points) {
        const long latitude = std::lround(point.latitude * 1e5);
        const long longitude = std::lround(point.longitude * 1e5);
        appendEncoded(latitude - lastLatitude, text);
        appendEncoded(longitude - lastLongitude, text);
        lastLatitude = latitude;
        lastLongitude = longitude;
    }
    return text;
}

long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atol(line.c_str() + field.size());
        }
    }
    fail("no " + field + " in /proc/self/status");
}

// What a step adds to the resident memory, in bytes: at its peak, and still held once it is over.
struct Growth {
    double peak = 0;
    double held = 0;
};

Growth growthOf(const std::function<void()>& step) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKilobytes("VmRSS:");
    step();
    const long peak = statusKilobytes("VmHWM:");
    malloc_trim(0);
    return {static_cast<double>(peak - before) * 1024,
            static_cast<double>(statusKilobytes("VmRSS:") - before) * 1024};
}

void settle(double seconds) {
    RunLoop::main().runFor(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

void report(const char* step, const Growth& growth, bool drawing) {
    const auto perPoint = [](double bytes) { return bytes / static_cast<double>(kPoints); };
    std::printf("%-24s peak %7.1f MB = %7.1f bytes per point, held %7.1f MB = %7.1f bytes per point", step,
                growth.peak / (1024 * 1024), perPoint(growth.peak), growth.held / (1024 * 1024),
                perPoint(growth.held));
    if (drawing) {
        std::printf("  (target %.0f: %s)", kTargetDrawBytesPerPoint,
                    perPoint(growth.peak) <= kTargetDrawBytesPerPoint ? "met" : "MISSED");
    }
    std::printf("\n");
}

int run() {
    Logger::setMinimumLevel(LogLevel::warning);
    VirtualClock::install(Clock::time_point(std::chrono::seconds(1'700'000'000)));
    Bundle::setMainBundlePath(std::filesystem::path(VYN_BUNDLE_DIR).parent_path());
    ZFontLoader::loadAllFonts();

    const auto window = std::make_shared<UIWindow>();
    const auto screen = std::make_shared<ZBaseViewController>();
    window->setRootViewController(std::make_shared<UINavigationController>(screen));
    window->makeKeyAndVisible();
    settle(1);
    const auto map = ZMapView::create(std::make_shared<TripMapConfig>());
    map->setFrame(CGRect(0, 100, 375, 600));
    screen->view()->addSubview(map);
    window->layoutIfNeeded();
    settle(1);

    const auto points = drive();
    const auto route = encoded(points);
    std::printf("route: %zu points, %zu bytes encoded\n", points.size(), route.size());
    report("holding the route", growthOf([&] {
               map->drawRoute(route, points.front(), points.back(), "", true, std::nullopt);
               settle(2);
           }),
           false);
    if (!map->routePath()) {
        fail("the route was not drawn");
    }
    std::printf("style spans: %zu\n", map->routePath()->spans().size());
    report("status-bar pixel read", growthOf([&] { statusBarStyleFromViewPixel(*screen); }), true);

    const CGFloat scale = UIScreen::main().scale();
    const CGSize size = window->bounds().size;
    const auto bitmap =
        CGContext::makeBitmap(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    bitmap->scaleBy(scale, scale);
    report("drawing the window", growthOf([&] { window->layer()->render(*bitmap); }), true);

    // The whole route in view: every one of its points and spans is drawn.
    const auto kit = map->googleMapView();
    kit->animateWithCameraUpdate(GMSCameraUpdate::fitBounds(GMSCoordinateBounds(GMSPath(points))));
    settle(2);
    const auto start = std::chrono::steady_clock::now();
    report("drawing the whole route", growthOf([&] { window->layer()->render(*bitmap); }), true);
    std::printf("  in %.0f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

}  // namespace
}  // namespace vyn

int main() {
    // The map view takes the location manager's delegate place; whatever it keeps stays in a sandbox.
    const vyn::test::TemporaryDirectory sandbox;
    setenv("VYN_HOME", sandbox.path().c_str(), 1);
    return vyn::run();
}
