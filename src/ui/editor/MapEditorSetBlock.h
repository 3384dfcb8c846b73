#pragma once

#include <array>
#include <vector>

#include "core/NodeIDFwd.h"
#include "core/Singleton.h"
#include "engine/render/Lines.h"

namespace Vornak::Quenlor {

/// Puts blocks down in the map editor. While a kind is chosen, time runs at a thousandth of its
/// pace; a finger on the map carries a ghost of the block with a marker at each corner, and guide
/// lines run from the corners of the nearest placed block to the ghost's. Lifting the finger makes
/// the block there, held still, without joints and as a trigger. With another block within reach,
/// the new one turns and slides in a fifth of a second of real time so that its nearest edge lies
/// along that block's nearest edge, its centre on the edge's middle. Otherwise it stays as it was
/// put, with the corner markers that later blocks aim their guide lines at.
///
/// The scene gives it the names of its corner markers (`point`) and guide lines
/// (`lineRenderers`), and a child "MapEditor" that holds the placed blocks.
class MapEditorSetBlock : public Singleton<MapEditorSetBlock> {
 public:
  struct LineSegment {
    LineSegment(vec2 start, vec2 end) : Start(start), End(end) {}
    vec2 Start, End;
  };
  /// A box's corners in the world: top left, top right, bottom left, bottom right, as if unturned.
  using Corners = std::array<vec2, 4>;
  /// Where a snapped block goes: its centre, and how far it turns, in degrees counter-clockwise.
  struct Snap {
    vec2 position;
    float turn;
  };

  /// How near, in world units, a block must be to the finger for the new one to snap to it.
  static constexpr float kConnectRadius = 10;
  /// Of real time.
  static constexpr float kSnapSeconds = 0.2f;
  /// The pace of time while a kind is chosen.
  static constexpr float kPlacingTimeScale = 0.001f;

  LayerMask blockLayer;
  /// The parent of the placed blocks.
  Handle<Object> MapEditor;
  /// The chosen kind's corners, turned by the ghost's angle, from the finger.
  std::vector<vec2> cornerPoints;
  /// Children of the ghost.
  std::vector<Handle<Object>> point;
  std::vector<Handle<LineRenderer>> lineRenderers;
  Handle<SpriteRenderer> blockHold;
  /// What the new block will snap to, as found by the last `ConnectLines`.
  Handle<Object> connectBlock;
  /// Degrees: the angle of the ghost and of the next block.
  float rotate = 0;
  std::vector<Handle<Collider>> around;
  bool linerenderActive = false;

  NodeID blockSelect() const { return blockSelect_; }
  /// `None` hides the ghost and gives time its pace back; a kind dresses the ghost as that kind
  /// and slows time.
  void setBlockSelect(NodeID kind);

  void HandleTouch();
  void CalculateCornerPoints();
  /// Of the object's box collider, at the object's angle; its scale plays no part.
  static Corners GetCornerPoints(Object& block);
  void ConnectLines();
  /// The indexes of the segments, shortest first.
  static std::vector<int> SortLinesByDistance(const std::vector<LineSegment>& lines);
  void SetBlock();
  void CreatePointsInCornerBlock(Object& block);
  /// Over every two corners of each, diagonals too, the pair of the new block and the pair of the
  /// target that lie nearest each other: new i, new j, target k, target l, with i meeting k.
  static std::array<vec2, 4> FindClosestEdgePair(const Corners& block, const Corners& target);
  /// Where a block with these corners goes when it snaps onto a target with those.
  static Snap SnapOnto(const Corners& block, const Corners& target);
  void ActiveLinerender(bool active);
  /// Counter-clockwise about the origin.
  static vec2 RotatePoint(vec2 point, float radians);
  /// Around `centre`, `angle` degrees: the offset of the centre is not turned with the box.
  static Corners CornersOfBox(vec2 centre, vec2 size, float angle);

  void read(Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override { HandleTouch(); }

 private:
  void InitOnAwakeFuction() override;
  /// Hides the ghost and the guide lines, and forgets the target, once the finger is off.
  void EndTouch();

  NodeID blockSelect_{};
  std::vector<std::string> pointNames_, lineNames_;
};

}  // namespace Vornak::Quenlor
