#pragma once

#include "core/TagAndLayer.h"
#include "weapons/PlacedBomb.h"

namespace engine {
class LineRenderer;
}

namespace Vornak::Quenlor {

/// A pizza that bounces about, blinks faster and faster for five seconds, shows where its lasers
/// will go for the last of them, and then cuts through all that lies along them. Each laser is a
/// child of "spawnLaser" and points along its up axis, so that they turn with the pizza.
class PizzaBomba : public PlacedBomb<PizzaBomba> {
 public:
  /// Units.
  static constexpr float maxDistanceSlice = 40;
  /// Health taken from each object along a laser.
  static constexpr Range dameToBlock{40, 80};

  /// Switches it on, and starts its count.
  void SetStart();
  void Explode();

  void Dead() override;
  void IExplodePhysics() override;
  void IExplodeEffect() override;
  void onContact(const Contact&) override;

 private:
  static LayerMask laserHitLayer() { return TagAndLayer::GetToiletLaserHitLayer(); }

  void InitInAwake() override;
  Routine SequenceAuto();
  Routine FlickerAuto(float duration);
  Routine AimAuto(float duration);
  Routine LaserShowAuto();
  /// Along a laser, from its start.
  static void Lay(LineRenderer& line, const Object& laser, float length);

  /// The start width of a laser line, as the first pizza's template gave it.
  static inline PerRun<float> laserWidth{-1};

  std::vector<Handle<Object>> spawnLaser;
  std::vector<Handle<LineRenderer>> laserLine, prelaser;
  Handle<Object> flickerSprite;
  /// Game time.
  float lastTimeCollisionEnter = std::numeric_limits<float>::lowest();
};

}  // namespace Vornak::Quenlor
