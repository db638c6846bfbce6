#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/SandboxPaths.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SandboxPathsTest, RootFollowsVynHomeThenXdgDataHomeThenHome) {
    test::TemporaryDirectory folder;
    const auto home = (folder.path() / "vyn-home").string();
    const auto xdg = (folder.path() / "xdg").string();
    const auto user = (folder.path() / "user").string();
    ScopedEnvironment environment;

    environment.set("VYN_HOME", home.c_str());
    environment.set("XDG_DATA_HOME", xdg.c_str());
    environment.set("HOME", user.c_str());
    EXPECT_EQ(SandboxPaths::root(), home);

    environment.set("VYN_HOME", nullptr);
    EXPECT_EQ(SandboxPaths::root(), std::filesystem::path(xdg) / "vyn");

    environment.set("XDG_DATA_HOME", "");
    EXPECT_EQ(SandboxPaths::root(), std::filesystem::path(user) / ".local" / "share" / "vyn");
    EXPECT_TRUE(std::filesystem::is_directory(SandboxPaths::root()));
}

TEST(SandboxPathsTest, LibraryFoldersAreCreatedOnFirstUse) {
    test::TemporaryDirectory folder;
    ScopedEnvironment environment;
    environment.set("VYN_HOME", (folder.path() / "fresh").c_str());

    EXPECT_EQ(SandboxPaths::preferencesDirectory(), folder.path() / "fresh" / "Library" / "Preferences");
    EXPECT_EQ(SandboxPaths::applicationSupportDirectory(),
              folder.path() / "fresh" / "Library" / "Application Support");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "fresh" / "Library" / "Preferences"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "fresh" / "Library" / "Application Support"));
}

}  // namespace
}  // namespace vyn
