#include "core/Audio.h"
#include "core/Capabilities.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

/// A water zone: it tells what enters and leaves it, and splashes.
class PellWaterPhysic : public Component {
 public:
  void read(Fields& fields) override {
    if (fields.read("splashSounds", splashSounds) && splashSounds.empty())
      throw ContentError("splashSounds: needs at least one");
  }

  void onCreate() override { waterSurface = object().child("waterSurface"); }

  void onTriggerEnter(Collider& other) override {
    vec2 position = other.object().position();
    if (auto* impactByWater = other.object().get<IImpactByWater>())
      impactByWater->IEnterWater(position);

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
  Handle<Object> waterSurface;
  std::vector<audioEnum> splashSounds{audioEnum::SplashInWater1, audioEnum::SplashInWater2,
                                      audioEnum::SplashInWater3, audioEnum::SplashInWater4,
                                      audioEnum::SplashInWater5, audioEnum::SplashInWater6,
                                      audioEnum::SplashInWater7, audioEnum::SplashInWater8};
  float lastTimeTrigger = kLongAgo;
};
REGISTER_COMPONENT(PellWaterPhysic);

}  // namespace Vornak::Quenlor
