/*
 * Keeps diggable ground as a row of chunks, left to right, with a wide plain at either end. A
 * chunk's solid region is split into trapezoids, which are widened into each other and become the
 * collider's pieces. Digging and carving go through `cut`, and restoring straight to
 * `changeChunks`, which swaps only the pieces of chunks that changed. The pieces lie in chunk
 * order, and each chunk's `pieceCount` must match what was built for it.
 */
#include "engine/physics/Ground.h"

#include "engine/physics/Joint.h"
#include "engine/physics/NativeShape.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kChunkWidth = 32;
// Pieces reach into each other, or fast blocks wedge themselves into the seams.
constexpr float kOverlap = 2;
constexpr float kThickness = 60;
constexpr float kPlainWidth = 3000;  // Beyond the part that can be dug, on each side.
constexpr float kFootingMargin = 0.15f;

// Widens a trapezoid into the solid beside it: along its own edges if that fits, else only below.
Polygon interlocked(Polygon piece, const Region& solid) {
  // Corners run bottom left, bottom right, top right, top left; `outward` is the direction in x.
  struct Side {
    int bottom, top;
    float outward;
  };
  const Polygon original = piece;
  // Scaled to 1 in x, so that a reach is a horizontal distance: an edge from (0, 0) to (4, 2)
  // gives (1, 0.5), and a reach of 2 to the left ends at (-2, -1).
  vec2 alongBottom = (piece[1] - piece[0]) / (piece[1].x - piece[0].x);
  vec2 alongTop = (piece[2] - piece[3]) / (piece[2].x - piece[3].x);
  for (Side side : {Side{0, 3, -1}, Side{1, 2, 1}}) {
    for (vec2 reach : {vec2(kOverlap), vec2(kOverlap / 4), vec2(kOverlap, 0)}) {
      vec2 bottom = original[side.bottom] + alongBottom * side.outward * reach.x;
      vec2 top = original[side.top] + alongTop * side.outward * reach.y;
      // Converging edges would cross before this reach, turning the piece inside out.
      if (top.y < bottom.y) continue;
      // The added strip must be solid throughout, or widening would fill part of a hole. If no
      // reach fits, the side stays as it was.
      if (!solid.covers({original[side.bottom], bottom, top, original[side.top]})) continue;
      piece[side.bottom] = bottom;
      piece[side.top] = top;
      break;
    }
  }
  return piece;
}

}  // namespace

REGISTER_COMPONENT(GroundCollider);

void GroundCollider::read(Fields& fields) {
  Collider::read(fields);
  Range diggable;
  fields.require("surface", surface_);
  fields.require("bedrock", bedrock_);
  fields.require("diggable", diggable);

  auto addChunk = [this](float left, float right) {
    Rect area{{left, surface_ - kThickness}, {right, surface_}};
    chunks_.push_back({area, {}, {}});
  };
  addChunk(diggable.min - kPlainWidth, diggable.min);
  // The last chunk may run past the range: 0 to 100 gives chunks at 0, 32, 64 and 96, and the
  // right plain starts at 128.
  for (float x = diggable.min; x < diggable.max; x += kChunkWidth) addChunk(x, x + kChunkWidth);
  addChunk(chunks_.back().area.max.x, chunks_.back().area.max.x + kPlainWidth);
  for (Chunk& chunk : chunks_) {
    chunk.pristine = Region(cornersOf(reachOf(chunk)));
    chunk.pieceCount = 1;
  }
}

Rect GroundCollider::reachOf(const Chunk& chunk) {
  // Neighbours thus share a strip 4 wide around their seam, and a hole there has to be cut from
  // both.
  return {chunk.area.min - vec2(kOverlap, 0), chunk.area.max + vec2(kOverlap, 0)};
}

std::vector<Collider::Piece> GroundCollider::piecesOf(const Chunk& chunk,
                                                      const Affine& toBody) const {
  Region solid = chunk.solid();
  std::vector<Piece> pieces;
  for (const Polygon& trapezoid : solid.trapezoids()) {
    Piece& piece = pieces.emplace_back(Piece{interlocked(trapezoid, solid)});
    // Regions are in world coordinates, so a point passes through the object's frame on its way to
    // the body's.
    for (vec2& point : piece.points) point = toBody(object().toLocal(point - vec2(0, kSkin)));
  }
  return pieces;
}

std::vector<Collider::Piece> GroundCollider::pieces(const Affine& toBody) const {
  std::vector<Piece> all;
  for (const Chunk& chunk : chunks_)
    std::ranges::move(piecesOf(chunk, toBody), std::back_inserter(all));
  return all;
}

// `change` answers whether it changed the chunk.
template <class Change>
void GroundCollider::changeChunks(Change change) {
  // Index of the chunk's first piece in the whole collider. With counts 1, 3, 2, a second chunk
  // that grows to 5 replaces 3 pieces from index 1, and the third then starts at 6.
  size_t firstPiece = 0;
  for (Chunk& chunk : chunks_) {
    if (change(chunk)) {
      std::vector<Piece> rebuilt = piecesOf(chunk, toBody());
      replacePieces(firstPiece, chunk.pieceCount, rebuilt);
      chunk.pieceCount = rebuilt.size();
      ++chunk.revision;
    }
    firstPiece += chunk.pieceCount;
  }
}

// `take` is handed each chunk that the shape bites into, and the shape as far as it may be dug.
template <class Take>
void GroundCollider::cut(const Polygon& shape, Take take) {
  // The plains reach `kOverlap` into their neighbours, so the limit is drawn in by as much and
  // they are never cut.
  Rect diggable{{chunks_.front().area.max.x + kOverlap, bedrock_},
                {chunks_.back().area.min.x - kOverlap, surface_ + 1}};
  Rect bounds = boundsOf(shape);
  if (!isFinite(bounds.size()) || !bounds.overlaps(diggable)) return;
  Region bite = Region(shape) & Region(cornersOf(diggable));
  changeChunks([&](Chunk& chunk) {
    // The cheap test on bounds comes first. A shape that meets only what is already gone changes
    // nothing and rebuilds nothing.
    if (!bounds.overlaps(reachOf(chunk)) || (bite & chunk.solid()).isEmpty()) return false;
    take(chunk, bite);
    chunk.isCut = true;
    return true;
  });
}

void GroundCollider::dig(const Polygon& hole) {
  // Holes are kept apart from `pristine`, so a chunk still knows its shape before digging.
  cut(hole, [](Chunk& chunk, const Region& bite) { chunk.holes = chunk.holes | bite; });
  freeWhatLostItsFooting(boundsOf(hole));
}

void GroundCollider::carveBasin(const Polygon& basin) {
  cut(basin, [](Chunk& chunk, const Region& bite) { chunk.pristine = chunk.pristine - bite; });
}

void GroundCollider::restore() {
  changeChunks([](Chunk& chunk) {
    // Chunks that were never cut keep their pieces.
    if (!std::exchange(chunk.isCut, false)) return false;
    chunk.pristine = Region(cornersOf(reachOf(chunk)));
    chunk.holes = {};
    return true;
  });
}

void GroundCollider::freeWhatLostItsFooting(const Rect& area) {
  if (!body()) return;
  auto touchesGround = [this](Collider* collider) {
    auto near = physics().overlapCollider(*collider, object().layer(), kFootingMargin);
    return std::ranges::find(near, this) != near.end();
  };
  // Iterates over a copy, because `snap` takes the joint out of the body's list.
  for (Joint* joint : std::vector(body()->joints())) {
    std::vector<Collider*> held = joint->object().require<Body>().colliders();
    bool isNear = std::ranges::any_of(
        held, [&](Collider* c) { return c->bounds().grown(kFootingMargin).overlaps(area); });
    // One collider still within the margin of the ground is enough to hold the joint.
    if (isNear && std::ranges::none_of(held, touchesGround)) joint->snap();
  }
}

}  // namespace engine
