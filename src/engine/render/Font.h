#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// The interface's typeface, regular and bold. Lengths are in ems, so that a layout is the same at
/// every size.
class Font : public Service<Font> {
 public:
  static constexpr float kLineHeight = 1.2f;
  /// Of a capital letter.
  static constexpr float kCapHeight = 0.66f;

  struct Glyph {
    Bitmap bitmap;
    Rect box;  ///< Around the pen on the baseline.
  };

  Font();
  ~Font();

  float advance(char32_t character, bool bold);
  float width(std::u32string_view text, bool bold);
  Glyph render(char32_t character, bool bold, int pixelsPerEm);

 private:
  struct Faces;
  Faces& faces();

  std::unique_ptr<Faces> faces_;
  std::map<std::pair<char32_t, bool>, float> advances_;
};

inline Font& font() { return Font::current(); }

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
