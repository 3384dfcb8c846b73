#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/PoolMgr.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "skills/SkillManagerBase.h"
#include "skills/TagsSkill.h"
#include "titans/TitanBase.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

/// A tap drops a fresh titan from high above the finger and hands it the titan control panel.
/// The skill is then closed: the next titan needs a new choice on the skill bar.
class TitanDropBase : public SkillManager {
 public:
  /// 50 above the top of the view at its start size, over the finger.
  static vec2 GetTitanDropPosInSky() {
    return {Pointer().x, CameraShake::instance->GetTopPosInOriginalSize().y + 50};
  }

 protected:
  virtual vec2 GetTitanDropPos() const { return GetTitanDropPosInSky(); }
  virtual const char* TitanPath() const = 0;

  void ReleaseSkill() override {
    if (!titanPrefabs) return;
    vec2 drop = GetTitanDropPos();
    Object& titan = scene().instantiate(*titanPrefabs, PoolMgr::instance->skillObjHolder,
                                        [&](Object& made) { made.setPosition(vec3(drop, 0)); });
    auto& control = titan.require<TitanBase>();
    UIMain& screen = *UIMain::instance;
    control.SetUI(screen.GetAttackJoystickUIControlTitan(), screen.GetMoveJoystickUIControlTitan(),
                  screen.GetButtonCloseTitanControlUI(), screen.GetFlyButtonTitanControl());
    // The camera waits over the tapped point, at its own height, until the titan lands.
    object().setPosition(vec3(drop.x, CameraShake::mainCam->object().position().y, 0));
    CameraTouchEvent::instance->ChangerToCameraFollow(object());
    screen.HideMainUIInGame();
    TagsSkill::instance->CloseSelectingSkill();
    control.SetUpInAppeart();
  }

  void LoadTitanPrefabs() { titanPrefabs = &resources().requireTemplate(TitanPath()); }

  const Template* titanPrefabs = nullptr;
};

/// Each titan's dropper is one of these, and the scene has one of each.
template <class T>
class TitanDrop : public SkillManagerBase<T, TitanDropBase> {
 protected:
  void InitInAwake() override { this->LoadTitanPrefabs(); }
};

// The class's name stands where a type is named, and cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TITAN_DROP(Dropper, Path)                                      \
  class Dropper : public TitanDrop<Dropper> {                          \
    const char* TitanPath() const override { return "Object/" #Path; } \
  };                                                                   \
  REGISTER_COMPONENT(Dropper)
// NOLINTEND(bugprone-macro-parentheses)

TITAN_DROP(SpeakerManDrop, SpeakerMan);
TITAN_DROP(CameraManDrop, CameraMan);
TITAN_DROP(TiviManDrop, TiviMan);
TITAN_DROP(ClockManDrop, ClockMan);
TITAN_DROP(SonaManDrop, SonaMan);
TITAN_DROP(TitanAlienDrop, TitanAlien);
TITAN_DROP(DrillManDrop, DrillMan);
TITAN_DROP(TiviWomenDrop, TiviWomen);
TITAN_DROP(ToiletEmperorDrop, ToiletEmperor);
TITAN_DROP(TitanPCDrop, TitanPC);
TITAN_DROP(DestroyedTitansDuoDrop, DestroyedTitansDuo);
TITAN_DROP(TitanRadioDrop, TitanRadio);
TITAN_DROP(AstroGToiletDrop, AstroGToilet);
TITAN_DROP(MostlySirenTitanDrop, MostlySirenTitan);
TITAN_DROP(ErlangShenDrop, ErlangShen);
TITAN_DROP(WukongDrop, Wukong);

}  // namespace Vornak::Quenlor
