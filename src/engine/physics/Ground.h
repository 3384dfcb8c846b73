#pragma once

#include <vector>

#include "engine/base/Region.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Flat ground out of which holes can be cut. It is kept in chunks, so that a hole rebuilds, and
/// wakes, only what is near it. Its numbers are the world's; its object is never turned or scaled.
class GroundCollider : public Collider {
 public:
  struct Chunk {
    Rect area;
    Region pristine;  ///< With its basins.
    Region holes;
    size_t pieceCount = 0;
    bool isCut = false;
    uint32_t revision = 0;  ///< Changes whenever its shape does.

    Region solid() const { return pristine - holes; }
  };

  float surface() const { return surface_; }
  const std::vector<Chunk>& chunks() const { return chunks_; }

  /// Takes a hole out, no deeper than the bedrock, and frees what was welded to the lost ground.
  void dig(const Polygon& hole);
  /// Takes out what belongs to the landscape, such as a river's bed. It is not scorched.
  void carveBasin(const Polygon& basin);
  /// Fills every hole and basin.
  void restore();

  void read(Fields& fields) override;

 private:
  std::vector<Piece> pieces(const Affine& toBody) const override;
  std::vector<Piece> piecesOf(const Chunk& chunk, const Affine& toBody) const;
  static Rect reachOf(const Chunk& chunk);
  template <class Change>
  void changeChunks(Change change);
  template <class Take>
  void cut(const Polygon& shape, Take take);
  void freeWhatLostItsFooting(const Rect& area);

  float surface_ = 0, bedrock_ = -10;
  std::vector<Chunk> chunks_;
};

}  // namespace engine
