/*
 * Turns a finger's touch into a placed block. Choosing a kind dresses the ghost and slows time;
 * each frame HandleTouch then moves the ghost, and while the finger is down it recomputes the
 * corners and picks the nearest block as connectBlock. Lifting the finger makes the real block,
 * which snaps to connectBlock if there is one. The ghost's angle and rotate must stay equal,
 * because the corners are computed from the first and the block is turned by the second.
 */
#include "ui/editor/MapEditorSetBlock.h"

#include <algorithm>

#include "core/NodeID.h"
#include "core/PellFunction.h"
#include "core/RubblexData.h"
#include "core/TagAndLayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MapEditorSetBlock);

namespace {

constexpr std::string_view kCornerPoint = "cornerPoint";
/// Of a corner marker that a placed block keeps.
constexpr float kKeptMarkerScale = 0.25f;

/// From 0 up to, not including, 360.
float RandomAngle() {
  // The upper bound itself may come back, and 360 is the same angle as 0.
  float angle = rng().between(0, 360);
  return angle < 360 ? angle : 0;
}

const Template& TemplateOf(NodeID kind) {
  const Template* found = RubblexData::blocksPrefabs(kind);
  if (!found) throw ContentError("the block {} has no template", nameOf(kind));
  return *found;
}

const BoxCollider& BoxOf(const Template& kind) {
  const auto* box = kind.get<BoxCollider>();
  if (!box) throw ContentError("{}: the root has no BoxCollider", kind.path());
  return *box;
}

/// Its size as drawn: its own scale and the root's, as the scene would make it.
vec3 MainSpriteScale(const Template& kind) {
  for (const Template& child : kind.children)
    if (child.name == "mainSprite") return kind.scale * child.scale;
  throw ContentError("{}: no child \"mainSprite\"", kind.path());
}

}  // namespace

void MapEditorSetBlock::read(Fields& fields) {
  Singleton::read(fields);
  fields.require("point", pointNames_);
  fields.require("lineRenderers", lineNames_);
}

void MapEditorSetBlock::InitOnAwakeFuction() {
  MapEditor = object().child("MapEditor");
  Object& ghost = scene().instantiate(resources().requireTemplate("blockSpritePrefabs"), object());
  ghost.setActive(false);
  blockHold = ghost.require<SpriteRenderer>();
  for (const std::string& name : pointNames_) {
    Object& marker = object().child(name);
    // The markers are found under this object first and then moved to the ghost, so they are
    // hidden and shown with it.
    marker.setParent(ghost);
    point.emplace_back(marker);
  }
  for (const std::string& name : lineNames_)
    lineRenderers.emplace_back(object().child<LineRenderer>(name));
  blockLayer = TagAndLayer::GetConnectBlockLayer();
  setIdle(true);
}

// A ghost of no kind would be four markers floating where the last block went.
void MapEditorSetBlock::onEnable() {
  if (blockHold && blockSelect_ != NodeID::None) blockHold->object().setActive(true);
}

void MapEditorSetBlock::onDisable() {
  if (blockHold) blockHold->object().setActive(false);
}

void MapEditorSetBlock::setBlockSelect(NodeID kind) {
  blockSelect_ = kind;
  setIdle(kind == NodeID::None);
  if (kind == NodeID::None) {
    blockHold->object().setActive(false);
    gameClock().timeScale = 1;
    return;
  }
  gameClock().timeScale = kPlacingTimeScale;
  blockHold->sprite = RubblexData::blocksDataDict(kind)->icon;
  // The ghost carries the sprite on its root, while a block has it on a child, so both scales are
  // multiplied: a root of 2 with a child of 0.5 gives 1.
  blockHold->object().setLocalScale(MainSpriteScale(TemplateOf(kind)));
  CalculateCornerPoints();
}

void MapEditorSetBlock::HandleTouch() {
  std::span<const Touch> touches = input().touches();
  // The wheel's two fingers stand for a pinch, which zooms the view and places nothing.
  if (touches.empty() || touches.front().isWheel || blockSelect_ == NodeID::None) return;
  if (PellFunction::isClickInUI()) {
    // Lifted over the interface, the finger places nothing and takes the ghost away with it.
    if (touches.front().isLifted()) EndTouch();
    return;
  }
  vec2 pointer = PellFunction::GetMousePosInWorld();
  Object& ghost = blockHold->object();
  ghost.setPosition(vec3(pointer, 0));
  switch (touches.front().phase) {
    case TouchPhase::Began:
      ghost.setActive(true);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      CalculateCornerPoints();
      // Each marker needs its own corner; with unequal counts the markers and lines stay where
      // they were.
      if (cornerPoints.size() != point.size()) break;
      for (size_t i = 0; i < point.size(); ++i)
        point[i]->setPosition(vec3(pointer + cornerPoints[i], 0));
      ConnectLines();
      break;
    case TouchPhase::Ended:
      // The order matters: SetBlock needs the target found by the last Moved or Stationary frame,
      // and EndTouch clears it.
      SetBlock();
      EndTouch();
      rotate = RandomAngle();
      ghost.setAngle(rotate);
      break;
    case TouchPhase::Cancelled:
      EndTouch();
      break;
  }
}

void MapEditorSetBlock::EndTouch() {
  blockHold->object().setActive(false);
  connectBlock = {};
  ActiveLinerender(false);
}

vec2 MapEditorSetBlock::RotatePoint(vec2 point, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {point.x * c - point.y * s, point.x * s + point.y * c};
}

// Turns each corner about the box's centre. For a size of 2 by 4 around the origin, the top left
// corner is (-1, 2) at 0 degrees and (-2, -1) at 90.
MapEditorSetBlock::Corners MapEditorSetBlock::CornersOfBox(vec2 centre, vec2 size, float angle) {
  vec2 half = size / 2.f;
  float radians = glm::radians(angle);
  Corners corners;
  std::ranges::transform(std::array{vec2(-half.x, half.y), half, -half, vec2(half.x, -half.y)},
                         corners.begin(),
                         [&](vec2 corner) { return centre + RotatePoint(corner, radians); });
  return corners;
}

void MapEditorSetBlock::CalculateCornerPoints() {
  cornerPoints.clear();
  if (blockSelect_ == NodeID::None) return;
  const Template& kind = TemplateOf(blockSelect_);
  const BoxCollider& box = BoxOf(kind);
  Corners corners =
      CornersOfBox(vec2(kind.position) + box.offset(), box.size(), blockHold->object().angle());
  cornerPoints.assign(corners.begin(), corners.end());
}

MapEditorSetBlock::Corners MapEditorSetBlock::GetCornerPoints(Object& block) {
  auto& box = block.require<BoxCollider>();
  return CornersOfBox(block.position() + box.offset(), box.size(), block.angle());
}

void MapEditorSetBlock::ConnectLines() {
  vec2 pointer = PellFunction::GetMousePosInWorld();
  around.clear();
  connectBlock = {};
  float nearest = kInfinity;
  for (Collider* collider : physics().overlapCircle(pointer, kConnectRadius, blockLayer)) {
    around.emplace_back(*collider);
    // Distance is taken to the block's position, not to its outline, so a large block under the
    // finger can lose to a small one whose position is nearer. On a tie the first one found stays.
    float distance = glm::distance(collider->object().position(), pointer);
    if (distance < nearest) {
      nearest = distance;
      connectBlock = collider->object();
    }
  }

  std::vector<Object*> targets;
  if (connectBlock) targets = connectBlock->findAll(kCornerPoint);
  // Only the guide lines stop here; connectBlock stays set. A block that snapped has lost its
  // markers, so it draws no lines but can still be snapped to.
  if (targets.empty()) return ActiveLinerender(false);

  // Corners are paired by index, so the smallest of the three counts bounds the loop. Sorting
  // gives the first renderer the shortest pair: lengths 5, 2, 9 yield the order 1, 0, 2.
  size_t count = std::min({targets.size(), point.size(), lineRenderers.size()});
  std::vector<LineSegment> segments;
  for (size_t i = 0; i < count; ++i)
    segments.emplace_back(targets[i]->position(), point[i]->position());
  std::vector<int> order = SortLinesByDistance(segments);
  ActiveLinerender(true);
  for (size_t line = 0; line < count; ++line) {
    const LineSegment& segment = segments[order[line]];
    lineRenderers[line]->points = {segment.Start, segment.End};
  }
}

std::vector<int> MapEditorSetBlock::SortLinesByDistance(const std::vector<LineSegment>& lines) {
  std::vector<int> order(lines.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::ranges::sort(order, {}, [&](int i) { return glm::distance(lines[i].Start, lines[i].End); });
  return order;
}

void MapEditorSetBlock::SetBlock() {
  vec2 pointer = PellFunction::GetMousePosInWorld();
  Object& block = scene().instantiate(TemplateOf(blockSelect_), MapEditor, [&](Object& made) {
    made.setPosition(vec3(pointer, 0));
    made.setRotation(rotationAboutZ(rotate));
  });
  if (auto* blockBase = block.get<BlockBase>()) blockBase->BreakThisFixedJoint();
  block.require<Collider>().setTrigger(true);
  // Or, woken by its snap, it would fall through everything once time runs again.
  if (auto* body = block.get<Body>()) body->setKind(BodyKind::Kinematic);
  // Must come before the ghost gets its next angle below, since the marker positions are computed
  // from the ghost's present angle.
  CreatePointsInCornerBlock(block);

  // Corners come from a box; a target of another shape is left alone.
  if (connectBlock && connectBlock->get<BoxCollider>()) {
    // Both sets of corners are read before the tweens start, while the block is still where the
    // finger left it. The target was chosen before this block existed, so it cannot be the block
    // itself.
    Snap snap = SnapOnto(GetCornerPoints(block), GetCornerPoints(*connectBlock));
    // Unscaled, because time is slowed while placing: at a pace of 0.001, 0.2 seconds of game time
    // would last 200 real seconds.
    block.tween().move(snap.position, kSnapSeconds).unscaled();
    block.tween().rotate(rotate + snap.turn, kSnapSeconds).unscaled();
    for (Object* marker : block.findAll(kCornerPoint)) marker->destroy();
  }

  // Picked only after the block and its snap have used the old angle.
  rotate = RandomAngle();
  blockHold->object().setAngle(rotate);
}

void MapEditorSetBlock::CreatePointsInCornerBlock(Object& block) {
  CalculateCornerPoints();
  vec2 pointer = PellFunction::GetMousePosInWorld();
  // Kept markers are made from the template behind the first ghost marker, so that marker must
  // itself come from a template.
  const Template* marker = point.empty() ? nullptr : point.front()->origin();
  if (!marker) throw ContentError("{}: no corner marker to copy", object().describe());
  for (size_t i = 0; i < std::min(point.size(), cornerPoints.size()); ++i) {
    scene().instantiate(*marker, block, [&](Object& made) {
      made.name = kCornerPoint;
      made.setPosition(vec3(pointer + cornerPoints[i], 0));
      made.setRotation(block.rotation());
      made.setLocalScale(kKeptMarkerScale);
    });
  }
}

std::array<vec2, 4> MapEditorSetBlock::FindClosestEdgePair(const Corners& block,
                                                           const Corners& target) {
  std::array<vec2, 4> best{};
  float shortest = kInfinity;
  // Four corners give 6 pairs on each side, so 36 combinations are compared by the sum of their
  // two gaps. On a tie the first one stays.
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j)
      for (size_t k = 0; k < 4; ++k)
        for (size_t l = k + 1; l < 4; ++l) {
          float gap = glm::distance(block[i], target[k]) + glm::distance(block[j], target[l]);
          if (gap < shortest) {
            shortest = gap;
            best = {block[i], block[j], target[k], target[l]};
          }
        }
  return best;
}

MapEditorSetBlock::Snap MapEditorSetBlock::SnapOnto(const Corners& block, const Corners& target) {
  auto [from, to, onFrom, onTo] = FindClosestEdgePair(block, target);
  // The turn is the difference between the two edge directions: an own edge along (1, 0) and a
  // target edge from (0, 0) to (0, 4) give 90 degrees and the position (0, 2). Normalizing yields
  // zero for an edge of no length instead of dividing by it.
  vec2 own = normalizedOrZero(to - from), other = normalizedOrZero(onTo - onFrom);
  return {(onFrom + onTo) / 2.f, angleOf(other) - angleOf(own)};
}

void MapEditorSetBlock::ActiveLinerender(bool active) {
  // The flag starts false and a call that changes nothing returns early, so the lines must start
  // hidden in the scene: a first call with false would not hide them.
  if (active == linerenderActive) return;
  linerenderActive = active;
  for (Handle<LineRenderer>& line : lineRenderers) line->object().setActive(active);
}

}  // namespace Vornak::Quenlor
