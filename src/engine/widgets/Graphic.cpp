/*
 * Draws sprites, camera views and text into frames. Each draw takes the rectangle from the frame
 * and the placement from the object, then hands quads or a view to the painter. Text goes through
 * two more steps: it is broken into lines measured in ems, and shrunk until it fits, with the
 * result kept between draws. A label without a frame is laid out in unlimited room around its
 * object.
 */
#include "engine/widgets/Graphic.h"

#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace engine {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Label);
REGISTER_COMPONENT(Lens);

namespace {

// Enough that the rim of a lens a few hundred pixels across looks round.
constexpr int kLensSides = 72;

}  // namespace

void Image::read(Fields& fields) {
  fields.read("color", color);
  fields.read("additive", additive);
  fields.read("sprite", sprite);
  fields.read("mode", mode);
}

void Image::draw(Painter& painter) const {
  if (!frame_) return;
  Affine place = object().transform();
  Rect area = frame_->rect();
  Paint paint(color, additive);
  if (!sprite) {
    painter.quad(painter.textures().white(), place, area, paint);
    return;
  }
  vec2 own = sprite->box.size(), ratio = area.size() / own;
  if (mode == ImageMode::Stretch) {
    painter.stretched(*sprite, place, area, paint);
  } else if (mode == ImageMode::Fit) {
    // A 100 by 50 sprite in a 200 by 200 frame gets scale 2 and is drawn 200 by 100, centred.
    float scale = std::min(ratio.x, ratio.y);
    painter.quad(painter.patchOf(*sprite, place.stretch() * scale), place,
                 Rect::around(area.centre(), own * scale), paint);
  } else {
    // The same sprite here gets scale 4, and ratio / scale is (0.5, 1): the middle half of its
    // width fills the frame.
    float scale = std::max(ratio.x, ratio.y);
    painter.quad(painter.patchOf(*sprite, place.stretch() * scale), place, area, paint,
                 Rect::around(vec2(0.5f), ratio / scale));
  }
}

void Lens::draw(Painter& painter) const {
  if (!frame_ || !camera || !camera->object().isActive()) return;
  Rect area = frame_->screenRect();
  float radius = std::min(area.size().x, area.size().y) / 2;
  Polygon circle;
  for (int i = 0; i < kLensSides; ++i)
    circle.push_back(area.centre() + directionOf(360.f * float(i) / kLensSides) * radius);
  // The mask must be cleared again after the view, or it would also cut whatever is drawn next.
  painter.setMask(circle);
  graphics().drawView(painter, *camera, Rect::around(area.centre(), vec2(2 * radius)));
  painter.setMask({});
}

void Label::read(Fields& fields) {
  Renderer::read(fields);
  fields.read("text", text);
  fields.read("size", size);
  fields.read("bold", bold);
  fields.read("wrap", wrap);
  fields.read("align", align);
  fields.read("outline", outline);
  fields.read("outlineColor", outlineColor);
}

void Label::onEnterWorld() {
  frame_ = object().get<Frame>();
  if (!frame_) Renderer::onEnterWorld();
}

Rect Label::bounds() const {
  // A generous estimate that needs no layout: an em for each byte of the text, plus one, on every
  // side.
  return object().transform()(Rect().grown(size * float(text.size() + 1)));
}

std::vector<Label::Line> Label::breakLines(float width) const {
  std::vector<Line> lines;
  std::u32string all = decodeUtf8(text);
  // The `<=` gives an empty text one empty line, which `layout` relies on when it takes the widest
  // line and counts the gaps.
  for (size_t start = 0; start <= all.size();) {
    size_t end = std::min(all.find(U'\n', start), all.size());
    auto line = [&] { return std::u32string_view(all).substr(start, end - start); };
    // Drops the last word until the line fits. A single word that is too wide stays whole, which
    // leaves it to `layout` to shrink it.
    while (font().width(line(), bold) > width && line().rfind(U' ') != all.npos)
      end = start + line().rfind(U' ');
    lines.push_back({std::u32string(line()), font().width(line(), bold)});
    // Skips the newline or the space at which the line was broken.
    start = end + 1;
  }
  return lines;
}

const Label::Layout& Label::layout(vec2 room) const {
  if (layout_.text == text && layout_.room == room && layout_.wantedSize == size) return layout_;
  layout_ = {text, room, size, size, {}};
  // Lines are broken anew at each size, since smaller text has room for more ems. A size of 32
  // tries 32, 30.4, 28.88 and so on, and settles for the first at or below 8 even if that does not
  // fit.
  for (;; layout_.size *= 0.95f) {
    layout_.lines = breakLines(wrap ? room.x / layout_.size : kInfinity);
    vec2 needed(std::ranges::max(layout_.lines, {}, &Line::width).width,
                float(layout_.lines.size() - 1) * Font::kLineHeight + Font::kCapHeight);
    if (glm::all(glm::lessThanEqual(needed * layout_.size, room)) || layout_.size <= size / 4)
      return layout_;
  }
}

void Label::draw(Painter& painter) const {
  Affine place = object().drawnTransform();
  if (outline > 0) {
    // Eight copies overlap, so they fade faster than the text to fade with it.
    Color paint = outlineColor.withAlpha(outlineColor.a * color.a * color.a * color.a);
    for (int i = 0; i < 8; ++i)
      drawLines(painter, place * Affine{.origin = directionOf(45 * float(i)) * outline}, paint);
  }
  drawLines(painter, place, color);
}

void Label::drawLines(Painter& painter, const Affine& place, Color paint) const {
  Rect area = frame_ ? frame_->rect() : Rect();
  const Layout& laid = layout(frame_ ? area.size() : vec2(kInfinity));
  float height = float(laid.lines.size() - 1) * Font::kLineHeight + Font::kCapHeight;
  Affine ems = place * Affine{{laid.size, 0}, {0, laid.size}, area.at(align)};
  // Glyphs are fetched for the size they have on screen, so scaling the object also changes which
  // are asked for.
  float pixelsPerEm = ems.stretch() * painter.pixelsPerUnit();

  // The baseline of the first line, in ems from the alignment point. With align.y at 0 the last
  // baseline lands on that point; at 1 the first line's capitals reach up to it.
  vec2 pen(0, height * (1 - align.y) - Font::kCapHeight);
  for (const Line& line : laid.lines) {
    pen.x = -line.width * align.x;
    for (char32_t character : line.text) {
      const Textures::Glyph& glyph = painter.textures().glyph(character, bold, pixelsPerEm);
      painter.quad(glyph.patch, ems, {glyph.box.min + pen, glyph.box.max + pen}, paint);
      pen.x += font().advance(character, bold);
    }
    pen.y -= Font::kLineHeight;
  }
}

}  // namespace engine
