/*
 * Rasterises draw lists on the CPU into a bitmap. Textures live in numbered slots, either as
 * mapped pages that `upload` fills or as whole bitmaps, and a removed slot is handed out again.
 * `draw` clears the picture, draws the batches that ripples affect, bends the result, then draws
 * the rest flat on top. Each batch goes triangle by triangle through `fillTriangle`, which
 * samples, tints and blends premultiplied colour.
 */
#include "engine/render/SoftwareSurface.h"

#include <malloc.h>
#include <sys/mman.h>

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

using glm::vec4;

// Where the edge crosses the row. Two triangles that share the edge get the very same answer.
float crossing(vec2 top, vec2 bottom, float y) {
  return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

// The first pixel whose centre is at or after the coordinate.
int firstPixel(float coordinate, float min, float max) {
  // A centre exactly on an edge belongs to the shape that starts there: 2.5 gives 2 and 2.6 gives
  // 3. Used for both the start and the excluded end of a run, this lets neighbours meet with no
  // gap and no pixel drawn twice.
  return int(std::ceil(std::clamp(coordinate, min, max) - 0.5f));
}

}  // namespace

SoftwareSurface::MappedPixels::MappedPixels(size_t count) : bytes_(count * sizeof(Pixel)) {
  void* mapped = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<Pixel*>(mapped);
}

SoftwareSurface::MappedPixels& SoftwareSurface::MappedPixels::operator=(
    MappedPixels&& other) noexcept {
  if (this != &other) {
    this->~MappedPixels();
    // Emptying the other keeps its destructor from unmapping the pages that now belong here.
    data_ = std::exchange(other.data_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

SoftwareSurface::MappedPixels::~MappedPixels() {
  if (data_) munmap(data_, bytes_);
  data_ = nullptr;
}

// Reuses a freed slot before growing, so the numbers of other textures stay valid.
int SoftwareSurface::slotFor(Texture&& texture) {
  if (freeSlots_.empty()) {
    textures_.push_back(std::move(texture));
    return int(textures_.size()) - 1;
  }
  int slot = freeSlots_.back();
  freeSlots_.pop_back();
  textures_[slot] = std::move(texture);
  return slot;
}

int SoftwareSurface::addTexture(glm::ivec2 size) {
  return slotFor({size, MappedPixels(size_t(size.x) * size.y), {}});
}

int SoftwareSurface::addTexture(Bitmap&& picture) {
  glm::ivec2 size = picture.size;
  return slotFor({size, {}, std::move(picture)});
}

// The bitmap must fit inside the texture at `corner`, since rows are copied without clipping.
void SoftwareSurface::upload(int texture, glm::ivec2 corner, const Bitmap& bitmap) {
  Texture& into = textures_[texture];
  Pixel* pixels = into.page.data() ? into.page.data() : into.picture.pixels.data();
  for (int y = 0; y < bitmap.size.y; ++y)
    std::copy_n(&bitmap.at(0, y), bitmap.size.x,
                pixels + size_t(corner.y + y) * into.size.x + corner.x);
}

void SoftwareSurface::removeTexture(int texture) {
  // Frees the pixels and leaves size 0, the mark by which `drawBatches` skips the slot.
  textures_[texture] = {};
  freeSlots_.push_back(texture);
  // A picture given whole came from the heap, which keeps what is freed in its midst.
  malloc_trim(0);
}

vec4 SoftwareSurface::Texture::sample(vec2 uv) const {
  // Texel centres sit at half coordinates, so half is taken off: in a texture 4 wide, u = 0.5
  // becomes 1.5, an even mix of texels 1 and 2. Clamping repeats the border texels instead of
  // wrapping round.
  vec2 at = glm::clamp(uv * vec2(size) - 0.5f, vec2(0), vec2(size - 1));
  glm::ivec2 low(at), high = glm::min(low + 1, size - 1);
  vec2 t = at - vec2(low);
  auto row = [&](int y) {
    return glm::mix(vec4(this->at(low.x, y)), vec4(this->at(high.x, y)), t.x);
  };
  return glm::mix(row(low.y), row(high.y), t.y);
}

void SoftwareSurface::draw(const DrawList& list, glm::ivec2 size) {
  picture_ = Bitmap(size);
  std::ranges::fill(picture_.pixels, Pixel(0, 0, 0, 255));
  // Without ripples, the first pass is empty and the second draws everything.
  size_t bent = list.ripples.empty() ? 0 : std::min(list.bentBatches, list.batches.size());
  drawBatches(list, 0, bent);
  if (!list.ripples.empty()) bend(list.ripples);
  drawBatches(list, bent, list.batches.size());
}

void SoftwareSurface::drawBatches(const DrawList& list, size_t from, size_t to) {
  for (size_t b = from; b < to; ++b) {
    const DrawList::Batch& batch = list.batches[b];
    Rect clip = batch.clip.clippedTo({vec2(0), vec2(picture_.size)});
    if (clip.size().x <= 0 || clip.size().y <= 0) continue;
    const Texture& texture = textures_.at(batch.texture);
    if (texture.size.x == 0) {
      logError("a draw call uses texture {}, which holds no picture", batch.texture);
      continue;
    }
    // Indices count from the batch's first vertex, not from the start of the list.
    auto vertex = [&](size_t i) { return &list.vertices[batch.firstVertex + list.indices[i]]; };
    for (size_t i = batch.firstIndex; i < list.indexEnd(b); i += 3)
      fillTriangle(vertex(i), vertex(i + 1), vertex(i + 2), texture, clip);
  }
}

void SoftwareSurface::bend(std::span<const Ripple> ripples) {
  Rect reach = Rect::empty();
  for (const Ripple& ripple : ripples) {
    reach.include(ripple.reach().min);
    reach.include(ripple.reach().max);
  }
  reach = reach.clippedTo({vec2(0), vec2(picture_.size)});
  if (reach.size().x <= 0 || reach.size().y <= 0) return;
  // Pixels are read from a copy, as the loop overwrites places that later pixels still draw from.
  const Bitmap flat = picture_;
  glm::ivec2 low(glm::floor(reach.min)), high(glm::ceil(reach.max));
  glm::ivec2 last = flat.size - 1;
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      // Ripples work on pixel centres and the bitmap on whole indices, hence the half added and
      // taken off.
      vec2 from = RippledFrom(vec2(x, y) + 0.5f, ripples) - 0.5f;
      if (from == vec2(x, y)) continue;
      vec2 at = glm::clamp(from, vec2(0), vec2(last));
      glm::ivec2 a(at), b = glm::min(a + 1, last);
      vec2 t = at - vec2(a);
      auto row = [&](int row) {
        return glm::mix(vec4(flat.at(a.x, row)), vec4(flat.at(b.x, row)), t.x);
      };
      picture_.at(x, y) = Pixel(glm::mix(row(a.y), row(b.y), t.y) + 0.5f);
    }
  }
}

void SoftwareSurface::fillTriangle(const DrawList::Vertex* a, const DrawList::Vertex* b,
                                   const DrawList::Vertex* c, const Texture& texture,
                                   const Rect& clip) {
  // Sorts the corners from top to bottom. Either winding is drawn, and a shared edge reaches
  // `crossing` with its ends in the same order from both triangles.
  if (b->position.y < a->position.y) std::swap(a, b);
  if (c->position.y < b->position.y) std::swap(b, c);
  if (b->position.y < a->position.y) std::swap(a, b);
  // Takes an offset from `a` to the weights of `b` and `c`. Corners on one line have no inverse,
  // so a result that is not finite ends the triangle.
  Affine weights =
      Affine{b->position - a->position, c->position - a->position, a->position}.inverse();
  if (!isFinite(weights.x) || !isFinite(weights.y) || !isFinite(weights.origin)) return;

  // `b` and `c` are kept as differences from `a`, so a value at any pixel is a's plus the two
  // weighted differences.
  vec4 colorA = vec4(a->color) / 255.f;
  vec4 colorB = vec4(b->color) / 255.f - colorA, colorC = vec4(c->color) / 255.f - colorA;
  vec2 uvB = b->uv - a->uv, uvC = c->uv - a->uv;

  int lastRow = firstPixel(c->position.y, clip.min.y, clip.max.y);
  for (int y = firstPixel(a->position.y, clip.min.y, clip.max.y); y < lastRow; ++y) {
    float centre = float(y) + 0.5f;
    float from = crossing(a->position, c->position, centre);
    // The long edge from `a` to `c` bounds every row; the other side changes at the height of `b`.
    float to = centre < b->position.y ? crossing(a->position, b->position, centre)
                                      : crossing(b->position, c->position, centre);
    if (!std::isfinite(from + to)) continue;
    if (to < from) std::swap(from, to);
    int lastColumn = firstPixel(to, clip.min.x, clip.max.x);
    for (int x = firstPixel(from, clip.min.x, clip.max.x); x < lastColumn; ++x) {
      vec2 w = weights.vector(vec2(float(x) + 0.5f, centre) - a->position);
      vec4 source = texture.sample(a->uv + w.x * uvB + w.y * uvC);
      // Tested before the vertex colour is applied: a vertex alpha of 0 is not skipped, since it
      // adds light without covering.
      if (source.a == 0) continue;
      source *= colorA + w.x * colorB + w.y * colorC;
      Pixel& target = picture_.at(x, y);
      // The source is already multiplied by its alpha. Red 100 at alpha 51 over 200 gives 100 +
      // 200 * 0.8 = 260, which the clamp holds at 255.
      vec3 blended = vec3(source) + vec3(target) * (1 - source.a / 255);
      target = Pixel(glm::clamp(blended + 0.5f, 0.f, 255.f), 255);
    }
  }
}

}  // namespace engine
