/*
 * Opens files as mapped bytes and checks how long those bytes last and who shares them. A mapping
 * has to outlive the name of its file, and a path without readable content gives no mapping. Fonts
 * loaded from a file are compared with the same file read through a stream, and a copied font has
 * to point at the same memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "coregraphics/CGFont.hpp"
#include "coregraphics/MappedFile.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

// Passes the length explicitly, since font data contains zero bytes that would otherwise end the
// string early.
std::string text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(MappedFileTest, HoldsTheFileBytesEvenAfterTheFileIsRemoved) {
    test::TemporaryDirectory dir;
    const auto path = dir.path() / "glyphs.bin";
    std::ofstream(path, std::ios::binary) << "glyph data";
    const auto file = MappedFile::open(path);
    ASSERT_TRUE(file);
    // Removing the file takes away its directory entry only; the open mapping keeps the contents
    // readable.
    std::filesystem::remove(path);
    EXPECT_EQ(text(file->bytes()), "glyph data");
}

TEST(MappedFileTest, NothingForAMissingEmptyOrDirectoryPath) {
    test::TemporaryDirectory dir;
    // Opening the stream is enough to create a file of zero length, which cannot be mapped.
    std::ofstream(dir.path() / "empty.bin");
    for (const auto& path : {dir.path() / "absent.bin", dir.path() / "empty.bin", dir.path()}) {
        EXPECT_FALSE(MappedFile::open(path)) << path;
    }
}

// A face from a file keeps the file's own bytes for the text renderer, copies sharing them.
TEST(MappedFileTest, AFontFromAFileSharesTheFileBytes) {
    const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const auto font = CGFont::fromFile(dejaVu);
    ASSERT_TRUE(font);
    std::ifstream in(dejaVu, std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text(font->bytes()), expected);
    const CGFont copy = *font;
    // Compares addresses, not contents, to show that the copy did not duplicate the font data.
    EXPECT_EQ(copy.bytes().data(), font->bytes().data());
    EXPECT_EQ(copy, *font);
}

}  // namespace
}  // namespace vyn
