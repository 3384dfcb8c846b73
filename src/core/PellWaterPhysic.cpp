/*
 * Runs a water zone: its trigger callbacks tell an object with IImpactByWater that it has entered
 * or left, and an entry can also raise a spark and a sound. onCreate has to find the surface child
 * first, because a splash takes its height from there. Holes reported by DigInGround go to Flood,
 * which enlarges the zone's box collider.
 */
#include "core/Audio.h"
#include "core/Capabilities.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "engine/render/Scenery.h"

namespace Vornak::Quenlor {

/// A water zone: it tells what enters and leaves it, and splashes.
class PellWaterPhysic : public Component {
 public:
  void read(Fields& fields) override {
    // A list given in the content may not be empty, because each splash picks one sound from it.
    // Without the key the eight defaults stay.
    if (fields.read("splashSounds", splashSounds) && splashSounds.empty())
      throw ContentError("splashSounds: needs at least one");
  }

  void onCreate() override {
    waterSurface = object().child("waterSurface");
    DigInGround& ground = *DigInGround::instance;
    object().require<WaterRenderer>().bed = ground.Ground().object().require<GroundRenderer>();
    ground.onHoleDug.add(*this, [this](const Rect& hole) { Flood(hole); });
  }

  void onTriggerEnter(Collider& other) override {
    vec2 position = other.object().position();
    if (auto* impactByWater = other.object().get<IImpactByWater>())
      impactByWater->IEnterWater(position);

    // The object has been told already, so this limit holds back only the spark and the sound.
    // After a splash at 2.00 an entry at 2.05 is silent and one at 2.11 splashes. A silent entry
    // leaves the time alone and so does not put off the next splash.
    if (gameTime() <= lastTimeTrigger + 0.1f) return;
    lastTimeTrigger = gameTime();
    SpawnEffect(PrefabsEffectName::WaterSparkEffect,
                {{position.x, waterSurface->position().y}, {}, vec3(1)});
    Audio::instance->PlaySound(rng().pick(splashSounds));
  }

  void onTriggerExit(Collider& other) override {
    if (auto* impactByWater = other.object().get<IImpactByWater>())
      impactByWater->IExitWater(other.object().position());
  }

 private:
  /// The water runs into a hole that breaks its bank or bed, and keeps its level.
  void Flood(const Rect& hole) {
    auto& zone = object().require<BoxCollider>();
    Rect water = object().transform()(Rect::around(zone.offset(), zone.size()));
    if (!water.overlaps(hole)) return;
    // With water from (0, 0) to (10, 5) and a hole from (8, -2) to (12, 7), this adds the point
    // (8, -2) and the next line (12, 5). The box becomes (0, -2) to (12, 5), and its top stays at
    // 5.
    water.include(glm::min(hole.min, water.max));
    water.include({hole.max.x, water.max.y});
    // The collider keeps its offset and size in the object's own frame, so the grown world box is
    // turned back before it is stored.
    Rect local = object().transform().inverse()(water);
    zone.setOffset(local.centre());
    zone.setSize(local.size());
  }

  Handle<Object> waterSurface;
  std::vector<audioEnum> splashSounds{audioEnum::SplashInWater1, audioEnum::SplashInWater2,
                                      audioEnum::SplashInWater3, audioEnum::SplashInWater4,
                                      audioEnum::SplashInWater5, audioEnum::SplashInWater6,
                                      audioEnum::SplashInWater7, audioEnum::SplashInWater8};
  float lastTimeTrigger = kLongAgo;
};
REGISTER_COMPONENT(PellWaterPhysic);

}  // namespace Vornak::Quenlor
