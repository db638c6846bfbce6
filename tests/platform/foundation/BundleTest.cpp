/*
 * Checks how bundles are opened from a folder and how resources are looked up in them by name and
 * extension. Each test gets a temporary folder with a small bundle and one file beside it, so
 * lookups that should fail can aim at something that exists. The main bundle and the per-class
 * registrations are static state that tests change and the fixture resets.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/Bundle.hpp"
#include "foundation/Data.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

namespace fs = std::filesystem;

// These two empty classes serve as keys: one gets a bundle registered, the other does not.
class FrameworkClass {};
class HostClass {};

class BundleTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "VYNBundle.bundle" / "Resources");
        std::ofstream(root() / "VYNBundle.bundle" / "RUKMapStyle.json") << "[]";
        std::ofstream(root() / "VYNBundle.bundle" / "Resources" / "icon.svg") << "<svg/>";
        std::ofstream(root() / "secret.txt") << "outside";
    }
    // Both settings outlive the fixture, and the folder they may point to is deleted with it, so
    // they are emptied here.
    void TearDown() override {
        Bundle::setMainBundlePath({});
        Bundle::registerBundle<FrameworkClass>({});
    }
    const fs::path& root() const { return folder_.path(); }

    test::TemporaryDirectory folder_;
};

TEST_F(BundleTest, MissingFolderGivesNoBundle) {
    EXPECT_EQ(Bundle::make(root() / "Nope.bundle"), nullptr);
    // The file exists, but a bundle has to be a folder. The web address further down is refused as
    // well, although it ends in a bundle's name.
    EXPECT_EQ(Bundle::make(root() / "secret.txt"), nullptr);
    EXPECT_NE(Bundle::make(root() / "VYNBundle.bundle"), nullptr);
    EXPECT_EQ(Bundle::make(*URL::make("https://example.test/VYNBundle.bundle")), nullptr);
}

TEST_F(BundleTest, ResourcesAreFoundInTheFolderAndItsResourcesFolder) {
    auto bundle = Bundle::make(URL::fileURL(root() / "VYNBundle.bundle"));
    ASSERT_NE(bundle, nullptr);

    auto style = bundle->url("RUKMapStyle", "json");
    ASSERT_TRUE(style.has_value());
    EXPECT_TRUE(style->isFileURL());
    EXPECT_EQ(style->filePath(), root() / "VYNBundle.bundle" / "RUKMapStyle.json");
    EXPECT_EQ(dataWithContentsOfURL(*style), Data({'[', ']'}));

    // The icon lies in the Resources subfolder, which the caller does not have to name. A full
    // file name without an extension finds the same file.
    EXPECT_EQ(bundle->path("icon", "svg"), (root() / "VYNBundle.bundle" / "Resources" / "icon.svg").string());
    EXPECT_EQ(bundle->path("icon.svg", std::nullopt), bundle->path("icon", "svg"));
    EXPECT_EQ(bundle->url("RUKMapStyle", "geojson"), std::nullopt);
    EXPECT_EQ(bundle->url("missing", "json"), std::nullopt);
}

TEST_F(BundleTest, NamesThatLeaveTheBundleAreRefused) {
    auto bundle = Bundle::make(root() / "VYNBundle.bundle");
    ASSERT_NE(bundle, nullptr);
    // Both this name and the absolute one below lead to a file that exists, so the refusal is due
    // to leaving the bundle and not to a missing file.
    EXPECT_EQ(bundle->path("../secret", "txt"), std::nullopt);
    EXPECT_EQ(bundle->path((root() / "secret").string(), "txt"), std::nullopt);
    EXPECT_EQ(bundle->path("", std::nullopt), std::nullopt);
}

TEST_F(BundleTest, MainBundleIsTheHostsFolderAndFrameworkBundlesFallBackToIt) {
    // Before any path is set, the main bundle is the folder of the running executable, which Linux
    // gives through this link.
    EXPECT_EQ(Bundle::main()->bundlePath(), fs::read_symlink("/proc/self/exe").parent_path());

    Bundle::setMainBundlePath(root());
    EXPECT_EQ(Bundle::main()->bundlePath(), root());
    EXPECT_TRUE(Bundle::main()->url("VYNBundle", "bundle").has_value());

    // HostClass has no registration and gets the main bundle, also after another class has been
    // registered.
    EXPECT_EQ(Bundle::bundleForClass<HostClass>()->bundlePath(), root());
    Bundle::registerBundle<FrameworkClass>(root() / "VYNBundle.bundle");
    EXPECT_EQ(Bundle::bundleForClass<FrameworkClass>()->bundlePath(), root() / "VYNBundle.bundle");
    EXPECT_EQ(Bundle::bundleForClass<HostClass>()->bundlePath(), root());
}

}  // namespace
}  // namespace vyn
