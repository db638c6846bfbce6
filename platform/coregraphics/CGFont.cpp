/*
 * Turns font bytes, held in memory or mapped from a file, into a CGFont with metrics as fractions
 * of the em. Both entry points wrap their storage in a shared pointer and pass it to read, which
 * opens a FreeType library and face just for that call. The names and metrics are copied out; the
 * bytes stay shared with the result.
 */
#include "coregraphics/CGFont.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "coregraphics/MappedFile.hpp"

namespace vyn {

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

std::optional<CGFont> CGFont::make(std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // The aliasing pointer addresses the data but owns the vector, so the bytes live until the
    // last font sharing them is gone.
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return read(std::shared_ptr<const std::uint8_t>(owner, owner->data()), owner->size());
}

std::optional<CGFont> CGFont::fromFile(const std::filesystem::path& path) {
    std::shared_ptr<const MappedFile> file = MappedFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    auto font = read(std::shared_ptr<const std::uint8_t>(file, file->bytes().data()), file->bytes().size());
    if (font) {
        font->sourcePath_ = path;
    }
    return font;
}

std::optional<CGFont> CGFont::read(std::shared_ptr<const std::uint8_t> bytes, std::size_t size) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        return std::nullopt;
    }
    // Declared before the face so that it is destroyed after it; closing the library first would
    // free the face that FaceCloser still has to close.
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Memory_Face(library.get(), bytes.get(), static_cast<FT_Long>(size), 0, &rawFace) != 0) {
        return std::nullopt;
    }
    std::unique_ptr<FT_FaceRec_, FaceCloser> face(rawFace);
    const char* postScript = FT_Get_Postscript_Name(face.get());
    if (postScript == nullptr || face->units_per_EM == 0) {
        return std::nullopt;
    }
    CGFont font;
    font.bytes_ = std::move(bytes);
    font.size_ = size;
    font.postScriptName_ = postScript;
    font.familyName_ = face->family_name != nullptr ? face->family_name : "";
    const CGFloat em = face->units_per_EM;
    font.ascent_ = face->ascender / em;
    font.descent_ = face->descender / em;
    // Height 2500, ascender 1900, descender -500 and em 2000 give 100 / 2000 = 0.05; a negative
    // gap becomes 0.
    font.leading_ = std::max<CGFloat>(0, (face->height - face->ascender + face->descender) / em);
    // The table carries these two heights only from version 2 on. Otherwise they are estimated: an
    // ascent of 0.95 gives 0.665 and 0.475.
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
        os2 != nullptr && os2->version >= 2) {
        font.capHeight_ = os2->sCapHeight / em;
        font.xHeight_ = os2->sxHeight / em;
    } else {
        font.capHeight_ = font.ascent_ * 0.7;
        font.xHeight_ = font.ascent_ * 0.5;
    }
    return font;
}

}  // namespace vyn
