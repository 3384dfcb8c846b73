/*
 * Three skills that each drop one bomb from the sky above the finger on a tap. They keep no state
 * and set no least time between taps, so quick taps drop several bombs.
 */
#include "core/Audio.h"
#include "core/Spawn.h"
#include "skills/SkillManagerBase.h"

namespace Vornak::Quenlor {

class GBU57Manager : public SkillManagerBase<GBU57Manager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::GBU_57Bomb, {SkyAbovePointer(), 0});
    Audio::instance->PlaySound(audioEnum::BombFalling, 0.35f);
  }
};
REGISTER_COMPONENT(GBU57Manager);

class DropAtomBombManager : public SkillManagerBase<DropAtomBombManager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::AtomBomb, {SkyAbovePointer(), 0});
    Audio::instance->PlaySound(audioEnum::BombFalling, 1.2f);
  }
};
REGISTER_COMPONENT(DropAtomBombManager);

// Unlike the other two, it starts no falling sound here.
class DropClusterBombManager : public SkillManagerBase<DropClusterBombManager> {
  void ReleaseSkill() override {
    SpawnSkillObject(PrefabsSkillName::ClusterBomb, {SkyAbovePointer(), 0});
  }
};
REGISTER_COMPONENT(DropClusterBombManager);

}  // namespace Vornak::Quenlor
