#pragma once

#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The head of the festival dragon. It flies at a steady speed and turns toward a target point,
/// the harder the further that lies to its side. It samples its own track as it goes, and each
/// body part replays that track a fixed number of samples behind, so that the body winds along
/// exactly where the head has been. The parts are kinematic: they knock aside, and break loose,
/// whatever they sweep through, and nothing turns them from their way.
class DragonMoveController : public Component {
 public:
  /// Units a second: the head's speed, from the template and for good.
  float minSpeed = 0, currentSpeed = 0;
  /// Degrees a second for a target straight to the side.
  float rotateSpeed = 0;
  Handle<Object> trTarget;
  /// The last children of the head that are its own looks, not body parts.
  int maxChildIgnore = 0;
  /// Units between two samples of the track.
  float deltaDistanceCachePos = 0.001f;

  /// Front to back.
  std::vector<Handle<Object>> bodyParts;
  /// For each part, how many samples behind the newest one it sits.
  std::vector<int> indexUpdateParts;
  /// The head's track, oldest first: position and rotation.
  std::vector<std::pair<vec2, quat>> cacheHeadPosRot;
  Handle<Body> rigi2d;
  vec2 targetPos{0};
  /// The parts once they have left the head; they go when it goes.
  std::vector<Handle<Object>> dragonPart;
  vec3 initPos{0};
  vec2 lastHeadPos{0};
  /// Samples added by the last step.
  int maxSplit = 0;

  void read(Fields& fields) override;
  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onDestroy() override;

 private:
  /// The head's own children that are not parts.
  std::vector<Handle<Object>> looks;
  /// Whether each part has come out along the track.
  std::vector<bool> shown;
  static void Show(Object& part, bool shown);
  /// Puts each part on the track, and drops the samples that the last part has passed.
  void ReplayTrack();
};

/// The festival dragon: a portal opens where the finger began a path, the dragon winds out of it
/// and along the path, and after four to five seconds it fades away. It harms only by what its
/// body runs into. It comes from the pool but is destroyed at the end, not returned.
class DragonDance : public Component {
 public:
  /// Units a second at which the target point runs along the path.
  float speed = 30;
  /// Seconds from the start to the fade, at random in this range; of the fade; and from the
  /// fade's start until the dragon is gone.
  static constexpr Range leaveAfter{4, 5};
  static constexpr float fadeTime = 1.5f, goneAfterFade = 2;
  /// Seconds that a portal stays open.
  static constexpr float portalOpenTime = 2.8f;

  /// The point that the head steers toward; never drawn.
  Handle<Object> follow;
  /// The open portal, if any.
  Handle<Object> portal;
  std::vector<Handle<SpriteRenderer>> dragonSprite;

  /// Flies the path, given in world points. Fewer than two do nothing.
  void LoadPath(const std::vector<vec2>& points);
  void DestroyThis();

  void read(Fields& fields) override;
  void onCreate() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  void OpenPortal(vec2 at, vec2 direction);
  Routine ClosePortal();
  Routine Leave();
};

}  // namespace Vornak::Quenlor
