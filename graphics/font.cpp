#include "graphics/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace gfx {

struct Font::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeType() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

std::string findFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

} // namespace

Font::Font(const std::string& family, int cellHeight) : freeType_(std::make_unique<FreeType>()) {
    path_ = findFontFile(family);
    if (path_.empty()) {
        throw std::runtime_error("nu gasesc fontul \"" + family + "\"");
    }
    if (FT_Init_FreeType(&freeType_->library) != 0 ||
        FT_New_Face(freeType_->library, path_.c_str(), 0, &freeType_->face) != 0) {
        throw std::runtime_error("nu pot deschide fontul " + path_);
    }
    // The largest pixel size whose hinted ascender + descender fit the cell.
    for (int pixels = cellHeight; pixels >= 4; --pixels) {
        if (FT_Set_Pixel_Sizes(freeType_->face, 0, static_cast<FT_UInt>(pixels)) != 0) {
            throw std::runtime_error("nu pot folosi fontul " + path_ + " la " +
                                     std::to_string(pixels) + " pixeli");
        }
        const FT_Size_Metrics& metrics = freeType_->face->size->metrics;
        ascender_ = static_cast<int>((metrics.ascender + 63) >> 6);
        descender_ = static_cast<int>((-metrics.descender + 63) >> 6);
        if (ascender_ + descender_ <= cellHeight) {
            break;
        }
    }
}

Font::~Font() = default;

const Font::Glyph& Font::glyph(unsigned char character) {
    auto& slot = glyphs_[character];
    if (slot) {
        return *slot;
    }
    Glyph glyph;
    FT_Face face = freeType_->face;
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        glyph.bits.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
        for (int row = 0; row < glyph.rows; ++row) {
            const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
            for (int column = 0; column < glyph.width; ++column) {
                const bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                    ? (line[column >> 3] >> (7 - (column & 7))) & 1
                                    : line[column] >= 128;
                glyph.bits[static_cast<std::size_t>(row * glyph.width + column)] = on ? 1 : 0;
            }
        }
    }
    slot = std::move(glyph);
    return *slot;
}

int Font::textWidth(std::string_view text) {
    int width = 0;
    for (char character : text) {
        width += glyph(static_cast<unsigned char>(character)).advance;
    }
    return width;
}

void Font::draw(Page& page, int x, int baselineY, std::string_view text, ColorIndex color) {
    for (char character : text) {
        const Glyph& shape = glyph(static_cast<unsigned char>(character));
        const int left = x + shape.left;
        const int top = baselineY - shape.top;
        for (int row = 0; row < shape.rows; ++row) {
            const int y = top + row;
            if (y < 0 || y >= page.height()) {
                continue;
            }
            for (int column = 0; column < shape.width; ++column) {
                if (shape.bits[static_cast<std::size_t>(row * shape.width + column)]) {
                    page.set(left + column, y, color);
                }
            }
        }
        x += shape.advance;
    }
}

} // namespace gfx
