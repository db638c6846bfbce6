/*
 * Registers font files with the font manager, looks them up by PostScript name and checks the
 * error given for each refused file. The registry is static state shared by the whole process, so
 * the fixture empties it around each test. Accepted and truncated fonts both derive from one real
 * font on the system, while the corrupt file is written to a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "coregraphics/CTFontManager.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

// The tests need this font installed at this path; without it the registrations expected to
// succeed would fail.
const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class CTFontManagerTest : public ::testing::Test {
protected:
    // Clears fonts left by earlier tests in the process, as a leftover DejaVu face would turn the
    // next registration into a duplicate.
    void SetUp() override { CTFontManager::resetForTesting(); }
    void TearDown() override { CTFontManager::resetForTesting(); }
    test::TemporaryDirectory dir;
};

TEST_F(CTFontManagerTest, RegisteringAFontFileMakesItFindableByPostScriptName) {
    CTFontManager::Error error{};
    ASSERT_TRUE(CTFontManager::registerFont(kDejaVu, &error));
    auto font = CTFontManager::font("DejaVuSans");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->familyName(), "DejaVu Sans");
    EXPECT_GT(font->ascent(), 0.5);
    // Descent is signed: it lies below the baseline, so it is negative.
    EXPECT_LT(font->descent(), 0);
    EXPECT_EQ(font->sourcePath(), kDejaVu);
}

TEST_F(CTFontManagerTest, ASecondFaceOfTheSameNameIsRefused) {
    ASSERT_TRUE(CTFontManager::registerFont(kDejaVu));
    CTFontManager::Error error{};
    EXPECT_FALSE(CTFontManager::registerFont(kDejaVu, &error));
    EXPECT_EQ(error, CTFontManager::Error::alreadyRegistered);
    EXPECT_EQ(CTFontManager::registeredFonts().size(), 1u);
}

TEST_F(CTFontManagerTest, MissingAndCorruptFilesFailCleanly) {
    CTFontManager::Error error{};
    EXPECT_FALSE(CTFontManager::registerFont(dir.path() / "absent.ttf", &error));
    EXPECT_EQ(error, CTFontManager::Error::fileNotFound);

    const auto corrupt = dir.path() / "corrupt.ttf";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // registerFont reads it.
    std::ofstream(corrupt) << "definitely not a font";
    EXPECT_FALSE(CTFontManager::registerFont(corrupt, &error));
    EXPECT_EQ(error, CTFontManager::Error::invalidFontData);

    // A truncated copy of a real font is refused too.
    std::ifstream in(kDejaVu, std::ios::binary);
    // 512 bytes keep the real start of the file but cut off nearly all of its data, so a check of
    // the header alone would not be enough to refuse it.
    std::vector<char> head(512);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto truncated = dir.path() / "truncated.ttf";
    std::ofstream(truncated, std::ios::binary).write(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_FALSE(CTFontManager::registerFont(truncated, &error));
    // None of the three failed attempts left an entry behind.
    EXPECT_TRUE(CTFontManager::registeredFonts().empty());
}

}  // namespace
}  // namespace vyn
