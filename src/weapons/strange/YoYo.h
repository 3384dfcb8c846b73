#pragma once

#include "core/Prelude.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Forces.h"
#include "engine/render/Lines.h"

namespace Vornak::Quenlor {

/// A giant yo-yo hung from a tapped point. Its heavy ball rolls to and fro under a torque that
/// turns about, is yanked back up its string now and then with a random swing to the side, and
/// never gets further than its string's length from the point. It harms only by what its ball
/// runs into, whirrs as it spins, and is gone after 15 s. It sits on the anchor, the yo-yo's root.
class YoYo : public Component {
 public:
  /// How many yo-yos are whirring now; at most `mostSounding` do at once.
  static inline PerRun<int> yoyoActiving;
  static constexpr int mostSounding = 5;
  /// Units: the longest string.
  static constexpr float maxDistance = 50;
  /// Units a second at which a ball beyond its string is drawn back.
  static constexpr float pullBackSpeed = 10;
  /// Seconds from the start.
  static constexpr float lifeTime = 15, firstRollAfter = 2;

  /// The torque of a roll, and seconds between its turns.
  float rollForce = 0, roundRollTime = 1;
  /// Seconds between two yanks, before a random factor of 0.9 to 1.1 times two.
  float retrieveStringCountDown = 1;
  /// The ball's speed, units a second, just after a yank.
  float retrieveStringForce = 0;

  /// Runs once for each yo-yo.
  void SetStart();

  void read(Fields& fields) override;
  void onCreate() override;
  void onPhysicsStep() override;
  void onLateFrame() override;
  void onDisable() override { audioSource.stop(); }
  void onDestroy() override;

 private:
  Routine RollProcess();
  Routine RetrieveStringProcess();
  Routine DestroyAfter10s();

  Handle<Body> yoyoBallRb2;
  Handle<ConstantForce> yoyoBallCf2;
  /// The string and its dark edge.
  std::vector<Handle<LineRenderer>> string;
  engine::Voice audioSource;
  /// It counts among the `yoyoActiving`.
  bool isSounding = false;
};

}  // namespace Vornak::Quenlor
