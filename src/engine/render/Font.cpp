/*
 * Measures and draws single characters with SDL_ttf, and decodes UTF-8 into such characters. The
 * faces are opened on first need, and one per weight serves every size, so its size is set before
 * each use. Advances are measured once at a large size and kept in ems, while glyphs are drawn at
 * the size asked for.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <bit>

#include "engine/base/Log.h"
#include "engine/platform/Sdl.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 256;

}  // namespace

struct Font::Faces {
  Faces() {
    TTF_Init();
    for (bool bold : {false, true}) {
      const char* path = bold ? "Fonts/Play-Bold" : "Fonts/Play-Regular";
      if (auto file = resources().findFile(path, ".ttf"))
        faces[bold].reset(TTF_OpenFont(file->c_str(), kMeasuringSize));
      // A face that cannot be opened stays null; its characters then measure 0 and render as an
      // empty glyph.
      if (faces[bold])
        TTF_SetFontHinting(faces[bold].get(), TTF_HINTING_NONE);
      else
        logError("{}.ttf: the font cannot be opened", path);
    }
  }
  ~Faces() {
    // The fonts must be closed before `TTF_Quit`, and members are destroyed only after this body.
    faces = {};
    TTF_Quit();
  }

  TTF_Font* sized(bool bold, int pixelsPerEm) {
    if (faces[bold]) TTF_SetFontSize(faces[bold].get(), pixelsPerEm);
    return faces[bold].get();
  }

  std::array<Owned<TTF_Font, TTF_CloseFont>, 2> faces;
};

Font::Font() = default;
Font::~Font() = default;

Font::Faces& Font::faces() {
  if (!faces_) faces_ = std::make_unique<Faces>();
  return *faces_;
}

float Font::advance(char32_t character, bool bold) {
  // The entry is made before measuring, so a missing face is remembered as 0 too. An advance of
  // 128 pixels at 256 to the em is kept as 0.5.
  auto [entry, isNew] = advances_.try_emplace({character, bold}, 0);
  if (TTF_Font* face = isNew ? faces().sized(bold, kMeasuringSize) : nullptr) {
    int advance = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Font::width(std::u32string_view text, bool bold) {
  float total = 0;
  for (char32_t character : text) total += advance(character, bold);
  return total;
}

Font::Glyph Font::render(char32_t character, bool bold, int pixelsPerEm) {
  TTF_Font* face = faces().sized(bold, pixelsPerEm);
  SdlSurface surface(face ? TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})
                          : nullptr);
  if (!surface) return {};
  int left = 0;
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, nullptr, nullptr);

  // A clear pixel all round keeps the edges smooth.
  Bitmap tight = bitmapOf(*surface), padded(tight.size + 2);
  for (int y = 0; y < tight.size.y; ++y)
    std::copy_n(&tight.at(0, y), tight.size.x, &padded.at(1, y + 1));
  // The y axis points up from the baseline, and the ones are the clear border. An ascent of 20 and
  // a left bearing of 2 put the top left at (-1, 21).
  vec2 topLeft(std::min(left, 0) - 1, TTF_FontAscent(face) + 1), size(padded.size);
  Rect box{vec2(topLeft.x, topLeft.y - size.y) / float(pixelsPerEm),
           vec2(topLeft.x + size.x, topLeft.y) / float(pixelsPerEm)};
  return {std::move(padded), box};
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (unsigned char byte : text) {
    // The leading ones tell the kind of byte: none for ASCII, one for a continuation, more for the
    // start of a sequence. C3 leaves 3, then A9 makes it 3 * 64 + 41 = 233, which is é.
    int ones = std::countl_one(byte);
    if (ones == 1 && !decoded.empty())
      decoded.back() = (decoded.back() << 6 | (byte & 0x3f)) & 0x1fffff;
    else
      decoded.push_back(byte & 0x7f >> ones);
  }
  return decoded;
}

}  // namespace engine
