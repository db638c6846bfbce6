// vyn-consumer <merchant id> <merchant user token> <screen.png>: starts the framework as a host app does and
// draws the first screen it shows. The scoring server is the framework's own setting ($VYN_BASE_URL_TESTING).

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "SDK/VynSdkManager.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(60);

int fail(const std::string& message) {
    std::cerr << "vyn-consumer: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vyn-consumer <merchant id> <merchant user token> <screen.png>\n";
        return 2;
    }
    // The framework's screens need its resource bundle; linking vyn::vyn makes it the program's main bundle.
    if (!vyn::Bundle::main()->path("VYNBundle", "bundle")) {
        return fail("the framework's resource bundle was not found");
    }

    auto hostScreen = std::make_shared<vyn::UIViewController>();
    auto navigation = std::make_shared<vyn::UINavigationController>(hostScreen);
    auto window = std::make_shared<vyn::UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    vyn::ZFontLoader::loadAllFonts();

    auto& sdk = vyn::VynSdkManager::shared();
    sdk.configure(argv[1], argv[2]);
    std::optional<std::string> failure;
    sdk.initilizeSDK(hostScreen, [&failure](std::shared_ptr<vyn::VynCoreVYNError> error) {
        failure = error ? error->description() : "no reason given";
    });
    const bool shown = vyn::RunLoop::main().runUntil(
        [&] { return failure.has_value() || navigation->topViewController() != hostScreen.get(); },
        kStartTimeout);
    if (failure) {
        return fail("the framework did not start: " + *failure);
    }
    if (!shown) {
        return fail("no first screen within a minute");
    }
    vyn::RunLoop::main().runUntilIdle(kStartTimeout);
    if (!window->snapshot(argv[3])) {
        return fail(std::string("cannot write ") + argv[3]);
    }
    std::cout << "vyn-consumer: first screen drawn to " << argv[3] << "\n";
    // A host that ends lets the work the framework has in flight (its requests) finish first.
    vyn::RunLoop::main().runUntilIdle(kStartTimeout);
    return 0;
}
