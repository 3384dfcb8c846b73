// Bakes one SVG sheet (see docs/art.md) into two atlases and the list of its sprites:
//   bake-sheet SHEET.svg OUT   writes OUT.sheet, OUT.fine.png and OUT.coarse.png
#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

using Json = nlohmann::ordered_json;
using Picture = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Has to be a multiple of 128, the step in which the packer widens the atlas, or this width itself
// would never be tried.
constexpr int kLargestAtlas = 4096;
// Each sprite's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int kBorder = 2;

// One named group of the sheet. Its box may be missing after reading, but must be filled in before
// a level is baked, which reads it unchecked.
struct Sprite {
  std::string id;
  double pivotX = 0, pivotY = 0;
  std::optional<RsvgRectangle> box;  // Around the pivot, y down.
  // Either empty or exactly four numbers.
  std::vector<double> slice;
};

struct Sheet {
  RsvgRectangle viewBox{};
  // Pixels per SVG unit in the fine atlas; the coarse one has half as many.
  double density = 36;
  std::vector<Sprite> sprites;
};

// Arguments are checked against the format at compile time. The exception ends up in main, which
// puts the sheet's name before the message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

void check(GError* error) {
  if (error) fail("{}", error->message);
}

// Commas count as blanks, and reading stops at the first thing that is no number. The count is
// then compared exactly, so "translate(5)" is refused where two numbers are needed.
std::vector<double> numbers(std::string text, size_t count, std::string_view what) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> values;
  for (double value; stream >> value;) values.push_back(value);
  if (values.size() != count) fail("{} needs {} numbers", what, count);
  return values;
}

RsvgRectangle rectangle(const std::string& text, std::string_view what) {
  auto v = numbers(text, 4, what);
  return {v[0], v[1], v[2], v[3]};
}

using Attributes = std::map<std::string, std::string>;

// Takes the attributes by mutable reference because looking up a missing one with [] inserts an
// empty text. A group without a transform therefore keeps its pivot at 0, 0.
Sprite readSprite(Attributes& attributes) {
  Sprite sprite{attributes["id"]};
  if (const std::string& transform = attributes["transform"]; !transform.empty()) {
    // The first closing bracket must be the last character, which refuses "translate(1 2)
    // scale(2)". With no bracket at all, npos + 1 wraps to 0 and is refused too.
    if (!transform.starts_with("translate(") || transform.find(')') + 1 != transform.size())
      fail("{}: its only transform must be translate(x y)", sprite.id);
    // The closing bracket is still in the text, and ends the reading after the second number.
    auto pivot = numbers(transform.substr(transform.find('(') + 1), 2, sprite.id + ": translate");
    sprite.pivotX = pivot[0];
    sprite.pivotY = pivot[1];
  }
  if (attributes.contains("data-box"))
    sprite.box = rectangle(attributes["data-box"], sprite.id + ": data-box");
  if (attributes.contains("data-slice"))
    sprite.slice = numbers(attributes["data-slice"], 4, sprite.id + ": data-slice");
  return sprite;
}

Sheet readSheet(const std::string& svg) {
  // The root, then its groups. They are only collected here: C callbacks must not throw.
  std::vector<Attributes> elements;
  // Callbacks left null are skipped, so text and closing tags are ignored.
  GMarkupParser parser{};
  parser.start_element = [](GMarkupParseContext* context, const char* tag, const char** names,
                            const char** values, void* found, GError**) {
    Attributes attributes;
    for (; *names; ++names, ++values) attributes[*names] = *values;
    // The stack already holds the element being opened: the root has depth 1 and its direct
    // children depth 2. Groups nested deeper are part of a sprite's drawing, not sprites.
    guint depth =
        g_slist_length(const_cast<GSList*>(g_markup_parse_context_get_element_stack(context)));
    if (depth == 1 || (depth == 2 && tag == std::string_view("g") && attributes.contains("id")))
      static_cast<std::vector<Attributes>*>(found)->push_back(attributes);
  };
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
  GError* error = nullptr;
  g_markup_parse_context_parse(context, svg.data(), gssize(svg.size()), &error);
  // Freed before the check, which may throw.
  g_markup_parse_context_free(context);
  check(error);
  if (elements.size() < 2) fail("it has no sprite");

  // Names only the first member; density and sprites keep their defaults.
  Sheet sheet{rectangle(elements[0]["viewBox"], "viewBox")};
  if (elements[0].contains("data-density"))
    sheet.density = numbers(elements[0]["data-density"], 1, "data-density")[0];
  // Element 0 is the root. The order of the groups is kept from here on, as places and entries are
  // matched to sprites by index.
  for (size_t i = 1; i < elements.size(); ++i) sheet.sprites.push_back(readSprite(elements[i]));
  return sheet;
}

Picture makePicture(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// Without row filters and with quick compression: the atlases take about a quarter more room, and
// the game reads a flat one four times as fast, which it does in the frame that first draws it.
void writePng(cairo_surface_t* picture, const std::string& file) {
  // Cairo may still hold drawing back, so it has to flush before its pixels are read directly.
  cairo_surface_flush(picture);
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  // A row may take more bytes than its pixels need, so rows are found by stride and not by width.
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);

  std::unique_ptr<FILE, decltype(&fclose)> out(fopen(file.c_str(), "wb"), fclose);
  if (!out) fail("{} cannot be written", file);
  // The library's errors (no memory, a full disk) cannot unwind through it, so they end the bake.
  auto stop = [](png_structp, png_const_charp message) {
    fmt::print(stderr, "a picture cannot be written: {}\n", message);
    std::exit(EXIT_FAILURE);
  };
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Also right when the first call failed, since libpng accepts null here.
    png_destroy_write_struct(&png, &info);
    fail("{} cannot be written", file);
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 2);
  png_write_info(png, info);

  // Cairo's pixels are premultiplied, in native words of alpha, red, green and blue.
  std::vector<png_byte> row(size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    const auto* words = reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t word = words[x];
      const uint32_t alpha = word >> 24;
      png_byte* pixel = &row[size_t(x) * 4];
      // Shifts of 16, 8 and 0 pick red, green and blue, the order that PNG wants.
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = (word >> (16 - 8 * channel)) & 0xff;
        // Divides the alpha out again, rounding to nearest: a value of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128. Clear pixels have no colour to recover, and would divide by
        // zero.
        pixel[channel] = alpha ? png_byte((value * 255 + alpha / 2) / alpha) : 0;
      }
      pixel[3] = png_byte(alpha);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Pushes out what is still buffered while an error can be reported; the deleter ignores the
  // result of closing.
  if (fflush(out.get()) != 0) fail("{} cannot be written", file);
}

// The part `box` of the sprite, around its pivot, over a picture of that size.
Picture render(RsvgHandle* svg, const Sheet& sheet, const Sprite& sprite, const RsvgRectangle& box,
               int width, int height) {
  Picture picture = makePicture(width, height);
  // The whole sheet at fine density. The scale and shift below then pick the box out of it,
  // whatever the size of the picture.
  RsvgRectangle viewport{0, 0, sheet.viewBox.width * sheet.density,
                         sheet.viewBox.height * sheet.density};
  cairo_t* cairo = cairo_create(picture.get());
  // Width and height are scaled apart, because each was rounded to whole pixels by itself.
  cairo_scale(cairo, width / box.width / sheet.density, height / box.height / sheet.density);
  // Called after the scale, so it acts on the drawing first: it moves the box's top left corner to
  // the origin. With density 36 and a box from x = -2 that is 4 wide, the pivot lands at 72 and,
  // on a picture 144 wide, stays there.
  cairo_translate(cairo, (sheet.viewBox.x - sprite.pivotX - box.x) * sheet.density,
                  (sheet.viewBox.y - sprite.pivotY - box.y) * sheet.density);
  GError* error = nullptr;
  // Draws the one element with this id, without its neighbours on the sheet.
  rsvg_handle_render_layer(svg, cairo, ('#' + sprite.id).c_str(), &viewport, &error);
  cairo_destroy(cairo);
  check(error);
  cairo_surface_flush(picture.get());
  return picture;
}

// What the sprite inks, with a clear margin, on whole pixels of both levels. It is found by drawing
// it, since the bounds that the library reports go wrong around <use>.
RsvgRectangle inkedBox(RsvgHandle* svg, const Sheet& sheet, const Sprite& sprite) {
  // Half the density is that of the coarse level. One pixel here is two fine ones, so a box that
  // ends on whole pixels here does so in both atlases.
  double density = sheet.density / 2;
  int width = int(std::ceil(sheet.viewBox.width * density));
  int height = int(std::ceil(sheet.viewBox.height * density));
  // Sized from the rounded-up pixels and not from the viewBox, so that a pixel is exactly 1 /
  // density units.
  RsvgRectangle all{sheet.viewBox.x - sprite.pivotX, sheet.viewBox.y - sprite.pivotY,
                    width / density, height / density};
  Picture picture = render(svg, sheet, sprite, all, width, height);
  // Rows of 32-bit pixels need no padding, so one pointer can run through all of them.
  const auto* pixel =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture.get()));
  // Starts inside out, so that a picture without ink leaves right below left.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*pixel++ == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < left) fail("{} draws nothing inside the viewBox", sprite.id);
  // One clear pixel goes on each side. Ink from 10 to 19 is 10 pixels wide, and the box starts at
  // 9 and takes 19 - 10 + 3 = 12.
  return {all.x + (left - 1) / density, all.y + (top - 1) / density, (right - left + 3) / density,
          (bottom - top + 3) / density};
}

// Packs into the narrowest atlas that comes out no taller than it is wide.
void pack(std::vector<stbrp_rect>& places) {
  for (int width = 128; width <= kLargestAtlas; width += 128) {
    stbrp_context context;
    // As many nodes as the atlas is wide, the number with which the packer never runs short.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, width, nodes.data(), width);
    // Succeeds only if all rectangles fit; a failed try is simply overwritten by the next, wider
    // one.
    if (stbrp_pack_rects(&context, places.data(), int(places.size()))) return;
  }
  fail("its sprites do not fit on {0} x {0} pixels", kLargestAtlas);
}

// Packs the sprites at this density, draws each into its place, notes the pixels in the sprite's
// entry and writes the atlas. There must already be one entry for each sprite, in the same order.
void bakeLevel(RsvgHandle* svg, const Sheet& sheet, const std::string& level, double density,
               const std::string& out, Json& entries) {
  std::vector<stbrp_rect> places;
  // At least one pixel, so that a very thin sprite does not vanish from the coarse level.
  auto pixels = [&](double length) { return std::max(1, int(std::lround(length * density))); };
  for (const Sprite& sprite : sheet.sprites)
    places.push_back(
        {0, pixels(sprite.box->width) + 2 * kBorder, pixels(sprite.box->height) + 2 * kBorder});
  // The packer hands the rectangles back in their old order, so place i still belongs to sprite i.
  pack(places);

  // Trims the atlas to the part in use, as the packer worked on a full square.
  int width = 0, height = 0;
  for (const stbrp_rect& place : places) {
    width = std::max(width, place.x + place.w);
    height = std::max(height, place.y + place.h);
  }
  Picture atlas = makePicture(width, height);
  cairo_t* cairo = cairo_create(atlas.get());
  for (size_t i = 0; i < places.size(); ++i) {
    const stbrp_rect& place = places[i];
    int x = place.x + kBorder, y = place.y + kBorder;
    int w = place.w - 2 * kBorder, h = place.h - 2 * kBorder;
    const Sprite& sprite = sheet.sprites[i];
    // Cairo keeps its own reference to the picture, so the temporary may go at the end of this
    // line.
    cairo_set_source_surface(cairo, render(svg, sheet, sprite, *sprite.box, w, h).get(), x, y);
    // Belongs to the source just set, so it has to be repeated for each sprite. It makes the fill
    // below, which is larger than the picture, continue the edge pixels into the border.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, place.x, place.y, place.w, place.h);
    cairo_fill(cairo);
    // Left, top, right and bottom in atlas pixels, without the border.
    entries[i][level] = {x, y, x + w, y + h};
  }
  cairo_destroy(cairo);
  writePng(atlas.get(), fmt::format("{}.{}.png", out, level));
}

void bake(const std::string& in, const std::string& out) {
  std::ifstream file(in);
  if (!file) fail("it cannot be read");
  std::string text(std::istreambuf_iterator<char>(file), {});
  Sheet sheet = readSheet(text);
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  check(error);

  Json entries = Json::array();
  for (Sprite& sprite : sheet.sprites) {
    // Settled once before either level is baked, so that both show the same part of the sprite.
    if (!sprite.box) sprite.box = inkedBox(svg.get(), sheet, sprite);
    // In the entry the name is the id up to its first dot. The box is turned over: y = -3 with
    // height 4 becomes -1 to 3.
    const RsvgRectangle& box = *sprite.box;
    // The game's y runs up.
    Json entry{{"name", sprite.id.substr(0, sprite.id.find('.'))},
               {"box", {box.x, -box.y - box.height, box.x + box.width, -box.y}}};
    // The same turn swaps the second and fourth numbers, but unlike the box's they keep their
    // signs.
    if (const auto& s = sprite.slice; !s.empty()) entry["slice"] = {s[0], s[3], s[2], s[1]};
    entries.push_back(entry);
  }
  bakeLevel(svg.get(), sheet, "fine", sheet.density, out, entries);
  bakeLevel(svg.get(), sheet, "coarse", sheet.density / 2, out, entries);

  std::ofstream list(out + ".sheet");
  // Ending with a flush makes a failed write show in the check below.
  list << Json{{"density", sheet.density}, {"sprites", entries}} << std::endl;
  if (!list) fail("{}.sheet cannot be written", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: bake-sheet SHEET.svg OUT\n");
    return 2;
  }
  try {
    bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
