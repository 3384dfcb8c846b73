#include "engine/resources/Resources.h"
#include "skills/SkillManagerBase.h"
#include "skills/SkillsToggle.h"
#include "titans/pilots/AstroDuchess.h"
#include "titans/pilots/AstroToilet.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

/// A tap puts a new pilot at the tapped point and hands it the titan controls. While it is steered
/// the skill switch is off, so that the map takes no taps; the pilot switches it on as it leaves.
template <class Pilot>
void DropPilot(const Template* prefab, vec2 at) {
  if (!prefab) return;
  Object& made =
      scene().instantiate(*prefab, nullptr, [at](Object& o) { o.setPosition(vec3(at, 0)); });
  UIMain& screen = *UIMain::instance;
  made.require<Pilot>().SetUI(
      screen.GetAttackJoystickUIControlTitan(), screen.GetMoveJoystickUIControlTitan(),
      screen.GetButtonCloseTitanControlUI(), screen.GetFlyButtonTitanControl());
  screen.HideMainUIInGame();
  SkillsToggle::instance->object().setActive(false);
}

}  // namespace

class AstroToiletDrop : public SkillManagerBase<AstroToiletDrop> {
  void InitInAwake() override {
    astroToiletDropPrefabs = resources().findTemplate("Object/AstroToilet");
  }
  void ReleaseSkill() override { DropPilot<AstroToilet>(astroToiletDropPrefabs, Pointer()); }

  const Template* astroToiletDropPrefabs = nullptr;
};
REGISTER_COMPONENT(AstroToiletDrop);

class AstroDuchessDrop : public SkillManagerBase<AstroDuchessDrop> {
  void InitInAwake() override {
    astroDuchessPrefabs = resources().findTemplate("Object/AstroDuchess");
  }
  void ReleaseSkill() override { DropPilot<AstroDuchess>(astroDuchessPrefabs, Pointer()); }

  const Template* astroDuchessPrefabs = nullptr;
};
REGISTER_COMPONENT(AstroDuchessDrop);

}  // namespace Vornak::Quenlor
