/*
 * Checks how fonts and named images are found and loaded from resource bundles, and that the
 * bundle made by the build has what the code asks for. FontFixture and ImageFixture build small
 * bundles in temporary folders and register them globally, so they can leave files out or corrupt
 * them, and they clear the registration afterwards. The BuiltBundle tests read the real bundle
 * folder, whose path comes from a build macro.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/ImageWrapper.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "coregraphics/CGFont.hpp"
#include "coregraphics/CTFontManager.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

namespace fs = std::filesystem;

#ifdef VYN_TEST_BUNDLE_DIR
const fs::path builtBundle = VYN_TEST_BUNDLE_DIR;
#else
// Without the macro the path is empty, and the first BuiltBundle test stops at its opening
// assertion.
const fs::path builtBundle;
#endif

// A framework folder whose VYNBundle.bundle holds the built fonts, with "z-icons" left out or broken.
struct FontFixture : testing::Test {
    // Must stay declared before bundle, whose initializer calls framework.path(); members are
    // initialized in declaration order.
    test::TemporaryDirectory framework;
    fs::path bundle = framework.path() / "VYNBundle.bundle";

    void SetUp() override {
        // Registered fonts are global to the process, so they are cleared before as well as after
        // a test; a leftover face would defeat the checks for the system font.
        CTFontManager::resetForTesting();
        fs::create_directories(bundle);
        Bundle::registerBundle<BundleIdentifyingClass>(framework.path());
    }
    void TearDown() override {
        CTFontManager::resetForTesting();
        Bundle::registerBundle<BundleIdentifyingClass>(fs::path());
    }
    // Copies the three text faces and leaves z-icons to the test. SetUp must have created the
    // folder, and copy_file throws if a source is missing.
    void copyTextFaces() {
        for (const char* name :
             {"IBMPlexSans-Regular.ttf", "IBMPlexSans-Medium.ttf", "IBMPlexSans-SemiBold.ttf"}) {
            fs::copy_file(builtBundle / name, bundle / name);
        }
    }
};

TEST_F(FontFixture, StylesFallBackToTheSystemFontBeforeRegistration) {
    auto display = ZFont::getFontProperties(ZFontType::display);
    EXPECT_TRUE(display.font.isSystemFont());
    // The fallback changes the face only: size, spacing and line height remain those of the style.
    EXPECT_EQ(display.font.pointSize(), 48);
    EXPECT_EQ(display.characterSpacing, -0.4);
    EXPECT_EQ(display.lineHeight, 60);
    auto overline = ZFont::getFontProperties(ZFontType::overline);
    EXPECT_EQ(overline.font.pointSize(), 12);
    EXPECT_EQ(overline.characterSpacing, 2);
    // The regular face goes by the plain family name, so the form with "-Regular" is not
    // recognized.
    EXPECT_EQ(zFontNameFromRaw("IBMPlexSans"), ZFontName::regular);
    EXPECT_FALSE(zFontNameFromRaw("IBMPlexSans-Regular"));
    // 15 is the highest raw value accepted; 16 and -1 give no value instead of an invalid style.
    EXPECT_EQ(zFontTypeFromRaw(15), ZFontType::subHead);
    EXPECT_FALSE(zFontTypeFromRaw(16));
    EXPECT_FALSE(zFontTypeFromRaw(-1));
}

TEST_F(FontFixture, RegistrationSkipsACorruptIconFontAndSurvivesASecondCall) {
    copyTextFaces();
    std::ofstream(bundle / "z-icons.ttf") << "not a font";
    ZFontLoader::loadAllFonts();
    // The faces are already registered by now, so this call must neither fail nor undo them.
    ZFontLoader::loadAllFonts();
    EXPECT_EQ(ZFont::regularFont(16).fontName(), "IBMPlexSans");
    EXPECT_EQ(ZFont::getFontProperties(ZFontType::button2).font.fontName(), "IBMPlexSans-Medium");
    EXPECT_EQ(ZFont::getFontProperties(ZFontType::h1).font.fontName(), "IBMPlexSans-SemiBold");
    // The broken file costs just the icon font, which falls back to the system font at the
    // requested size, while the three text faces load.
    EXPECT_TRUE(ZFont::iconFont(20).isSystemFont());
    EXPECT_EQ(ZFont::iconFont(20).pointSize(), 20);
}

TEST_F(FontFixture, WithoutTheResourceBundleNothingIsRegistered) {
    // Takes away the folder SetUp made but leaves the framework registered, so the loader finds
    // its framework and no resources inside.
    fs::remove_all(bundle);
    ZFontLoader::loadAllFonts();
    EXPECT_TRUE(ZFont::semiBoldFont(14).isSystemFont());
    EXPECT_TRUE(CTFontManager::registeredFonts().empty());
}

// The host's main bundle with or without its own VYNBundle.bundle.
struct ImageFixture : testing::Test {
    test::TemporaryDirectory host;
    // An empty path takes back the main bundle setting, as the temporary host folder is deleted
    // with the fixture.
    void TearDown() override { Bundle::setMainBundlePath(fs::path()); }
    void writeSvg(const fs::path& folder, const std::string& name) {
        fs::create_directories(folder);
        std::ofstream(folder / (name + ".svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
                                                   "height=\"8\"><rect width=\"8\" height=\"8\"/></svg>";
    }
};

TEST_F(ImageFixture, NamedImagesComeFromTheHostsResourceBundleByAssetName) {
    writeSvg(host.path() / "VYNBundle.bundle", "iconsBoot");
    writeSvg(host.path() / "VYNBundle.bundle", "fallback");
    writeSvg(host.path(), "loginIndiaFlag");
    Bundle::setMainBundlePath(host.path());
    // This image is stored as iconsBoot, so the property name and the asset name differ; asking by
    // the property name below finds nothing.
    EXPECT_TRUE(ImageConfig::twoWheeler());
    EXPECT_FALSE(getImage("twoWheeler"));
    // With the bundle present, the main bundle itself is not searched.
    EXPECT_FALSE(ImageConfig::loginIndiaFlag());
    // The second name is tried when the first has no image; if both are missing, the result is
    // null.
    EXPECT_TRUE(ImageWrapper("missing", "fallback").wrappedValue());
    EXPECT_FALSE(ImageWrapper("missing", "alsoMissing").wrappedValue());
    EXPECT_EQ(ImageConfig::assetNames().size(), 32u);
}

TEST_F(ImageFixture, WithoutTheHostsBundleImagesComeFromTheMainBundle) {
    // No VYNBundle.bundle is created here, and that absence is what makes the lookup turn to the
    // main bundle.
    writeSvg(host.path(), "loginIndiaFlag");
    Bundle::setMainBundlePath(host.path());
    EXPECT_TRUE(ImageConfig::loginIndiaFlag());
    EXPECT_FALSE(ImageConfig::loginIllustration());
}

TEST(BuiltBundle, CarriesEveryNamedImageAndTheMapStyle) {
    ASSERT_FALSE(builtBundle.empty());
    for (const auto& name : ImageConfig::assetNames()) {
        EXPECT_TRUE(fs::exists(builtBundle / (name + ".svg"))) << name;
    }
    EXPECT_TRUE(fs::exists(builtBundle / "RUKMapStyle.json"));
    EXPECT_TRUE(fs::exists(builtBundle / "ZLoader.gif"));
}

TEST(BuiltBundle, EveryFontFileIsAFontUnderTheNameTheAppAsksFor) {
    // Pairs a file name with the PostScript name inside it. They need not match: the Regular file
    // carries the name without a suffix, and fonts are requested by that inner name.
    const std::pair<const char*, const char*> faces[] = {
        {"IBMPlexSans-Regular.ttf", "IBMPlexSans"},
        {"IBMPlexSans-Medium.ttf", "IBMPlexSans-Medium"},
        {"IBMPlexSans-SemiBold.ttf", "IBMPlexSans-SemiBold"},
        {"z-icons.ttf", "z-icons"},
    };
    for (const auto& [file, postScriptName] : faces) {
        const auto font = CGFont::fromFile(builtBundle / file);
        // Stops here on an unreadable file, since the next line dereferences the font.
        ASSERT_TRUE(font) << file;
        EXPECT_EQ(font->postScriptName(), postScriptName) << file;
    }
}

}  // namespace
}  // namespace vyn
