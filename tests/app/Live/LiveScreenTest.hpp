#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HomeReplies.hpp"
#include "app/UIKit/Screens/ScreenTest.hpp"
#include "support/LoopbackServer.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {

// The scoring server the framework talks to in these tests: one per program, its address handed to the
// framework before anything reads the environment's base URL (see LiveServerAddress.cpp).
inline LoopbackServer& liveServer() {
    static LoopbackServer server;
    return server;
}

// A logged-in driver with every permission, the server answering GET /home with the canned reply.
class LiveScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        grantPermissions();
        VynCoreVYNStorage().setIsLoggedIn(true);
        liveServer().clearRequests();
        liveServer().on("GET", "/home", LoopbackReply::json(cannedHomeReply()));
    }

    // Waits (on the main loop) until `done` holds; the screens settle for a further `settle` seconds.
    void waitFor(const std::function<bool()>& done, double settle = 3) {
        ASSERT_TRUE(RunLoop::main().runUntil(done));
        advance(settle);
    }

    // Draws the window; with VYN_SNAPSHOT_DIR set, also keeps the picture there under `name`.
    CGImage snapshotNamed(const std::string& name) {
        const auto image = snapshot();
        if (const char* folder = std::getenv("VYN_SNAPSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(window->snapshot(std::filesystem::path(folder) / (name + ".png")));
        }
        return image;
    }

    // The colour the user sees at the centre of `view`.
    bool centreShows(const CGImage& image, const UIView& view, const UIColor& color) {
        const auto frame = view.convert(view.bounds(), nullptr);
        return near(image, {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2},
                    color);
    }
};

}  // namespace vyn::test
