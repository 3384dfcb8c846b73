/*
 * Draws templates one at a time into a grid of captioned cells and saves the result as one
 * picture. For each cell DrawExhibit makes a live object, ages its effects, scales it to fit and
 * destroys it again, and DrawCaption does the same with a temporary label. Both set the painter's
 * view for themselves, so whatever is drawn next must set its own.
 */
#include "play/Gallery.h"

#include "core/PellFunction.h"
#include "engine/particles/Particles.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

namespace {

constexpr float kCell = 240, kCaption = 26, kMargin = 12;
constexpr float kLargestScale = 48;  // Pixels a unit.
// Far from any map, so that an exhibit meets nothing.
constexpr vec2 kStudio{0, 2000};

void AgeEffects(Object& exhibit) {
  std::vector<Particles*> layers = exhibit.getInChildren<Particles>();
  if (layers.empty()) return;
  // By the leading layer: the smoke of an explosion outlives all that one wants to see of it.
  const Particles& lead = *layers.front();
  // A layer that keeps emitting lasts for its duration plus its last particle's life. With a
  // lifetime of 1.5 and a duration of 3 that is 4.5 seconds, so the picture is taken at about 1.5.
  float life = lead.lifetime.max + (lead.rate > 0 ? lead.duration : 0);
  for (float age = 0; age < life / 3; age += float(Player::kFrame))
    for (Particles* layer : layers) layer->advance(float(Player::kFrame));
}

void DrawExhibit(Painter& painter, const Template& source, const Rect& cell) {
  Object& exhibit =
      scene().instantiate(source, nullptr, [](Object& made) { made.setPosition(kStudio); });
  exhibit.setActive(true);
  AgeEffects(exhibit);

  std::vector<Renderer*> renderers = exhibit.getInChildren<Renderer>();
  // One unbounded renderer would make the common bounds infinite and the scale useless.
  std::erase_if(renderers,
                [](Renderer* r) { return !r->isActive() || !isFinite(r->bounds().size()); });
  // Stable, so renderers with equal layer and order keep the order in which they were found.
  std::ranges::stable_sort(renderers, {},
                           [](Renderer* r) { return std::pair(r->sortingLayer, r->order); });
  Rect bounds = Rect::empty();
  for (const Renderer* renderer : renderers) {
    bounds.include(renderer->bounds().min);
    bounds.include(renderer->bounds().max);
  }
  if (!renderers.empty()) {
    // The margins leave 216 pixels: 10 units across give a scale of 21.6, while 3 units would give
    // 72 and are held to 48.
    vec2 fit = (cell.size() - 2 * kMargin) / bounds.size();
    float scale = std::min({fit.x, fit.y, kLargestScale});
    painter.setView({{scale, 0}, {0, scale}, cell.centre() - bounds.centre() * scale});
    for (const Renderer* renderer : renderers) renderer->draw(painter);
  }
  exhibit.setActive(false);
  exhibit.destroy();
}

void DrawCaption(Painter& painter, std::string_view text, vec2 centre) {
  Object& caption = scene().create("caption");
  caption.setPosition(centre);
  auto& label = caption.add<Label>();
  label.text = text;
  // Up to 24 characters keep size 17; 34 characters shrink to 12.
  label.size = std::min(17.f, 1.7f * kCell / float(text.size()));
  painter.setView({});
  label.draw(painter);
  caption.setActive(false);
  caption.destroy();
}

}  // namespace

void DrawGallery(std::string_view folder, const std::filesystem::path& file) {
  std::vector<std::string> paths = resources().list(folder, ".json");
  if (paths.empty()) throw PlayError("there is no template under \"{}\"", folder);
  // Ten templates give 4 columns, and the rounded-up division below gives 3 rows, for a picture of
  // 960 by 798.
  int count = int(paths.size()), columns = int(std::ceil(std::sqrt(count * 1.6)));
  vec2 pitch(kCell, kCell + kCaption),
      size = pitch * vec2(columns, (count + columns - 1) / columns);

  SoftwareSurface surface;
  Painter painter(surface);
  painter.begin(size);
  Patch plain = painter.textures().white();
  painter.quad(plain, {}, {vec2(0), size}, Color::rgb(0x2b3352));
  for (int i = 0; i < count; ++i) {
    // y grows upward, so rows are counted down from the top edge. The caption takes the lowest
    // strip of each pitch, and the cell is the square above it.
    vec2 corner(float(i % columns) * pitch.x, size.y - float(i / columns + 1) * pitch.y);
    Rect cell{corner + vec2(0, kCaption), corner + pitch};
    painter.setView({});
    painter.quad(plain, {}, cell.grown(-2), Color::rgb(0x8fb6e0));
    DrawExhibit(painter, resources().requireTemplate(paths[i]), cell);
    DrawCaption(painter, paths[i].substr(paths[i].rfind('/') + 1),
                corner + vec2(kCell, kCaption) / 2.f);
  }
  painter.finish();
  if (!surface.picture().save(file)) throw PlayError("{} cannot be written", file.string());
}

}  // namespace Vornak::Quenlor
