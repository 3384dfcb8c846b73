#include "core/Spawn.h"
#include "skills/DirectionArrow.h"
#include "skills/SkillManagerBase.h"
#include "weapons/guns/ClickGun.h"
#include "weapons/guns/LightGun.h"
#include "weapons/guns/RpgGun.h"

namespace Vornak::Quenlor {

/// A drag places a gun under the finger, turns it toward the finger while the finger moves, with
/// the arrow showing the aim, and lets it fire from the moment the finger is lifted. Every drag
/// places a new gun; the guns stay until the map is changed or reset.
template <class T, class Gun, PrefabsSkillName prefab>
class GunSetUp : public SkillManagerBase<T> {
 protected:
  void InitInStart() override {
    SkillManager::InitInStart();
    directionArrow.Find();
  }

  void StartDragSkillProcess() override {
    this->start(
        directionArrow.DrawPoints(startMousePos, currenMousePos, DirectionArrow::Style::Gun));
    gunControlling = &SpawnSkillObject(prefab, SkillManager::Pointer()).template require<Gun>();
  }

  void UpdateDragSkillOnMouseDrag() override {
    if (gunControlling) gunControlling->LookAtMousePosition();
  }

  void ReleaseDragSkill() override {
    if (gunControlling) gunControlling->activeShooting = true;
    gunControlling = nullptr;
    this->stopAllRoutines();
    directionArrow.HideDirectionImages();
  }

 private:
  /// The gun being aimed.
  Handle<Gun> gunControlling;
  DirectionArrow directionArrow;
  /// Pixels: the arrow's tail, and the finger's latest place.
  vec2 startMousePos{0}, currenMousePos{0};
};

class ClickGunSetUp : public GunSetUp<ClickGunSetUp, ClickGun, PrefabsSkillName::ClickGun> {};
REGISTER_COMPONENT(ClickGunSetUp);

class RPGManager : public GunSetUp<RPGManager, RpgGun, PrefabsSkillName::RpgGun> {};
REGISTER_COMPONENT(RPGManager);

class LightGunManager : public GunSetUp<LightGunManager, LightGun, PrefabsSkillName::LightGun> {};
REGISTER_COMPONENT(LightGunManager);

}  // namespace Vornak::Quenlor
