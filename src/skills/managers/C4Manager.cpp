/*
 * Plants charges under the finger and fires them as a group. Each tap adds to bombActiving, the
 * first of a group shows the trigger button, and that button starts a routine which works through
 * the list and then empties it. While the routine runs, taps plant nothing.
 */
#include "skills/managers/C4Manager.h"

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "ui/Tutorial.h"
#include "ui/UIMain.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(C4Manager);

void C4Manager::InitInStart() {
  SkillManagerBase::InitInStart();
  Object& screen = UIMain::instance->object();
  C4SkillButton = screen.child<Frame>("C4SkillButton");
  TriggerC4Button = screen.child<Frame>("TriggerC4Button");
  TriggerC4Button->object().require<Button>().onClick.add(*this, [this] {
    TriggerAll();
    TriggerC4Button->object().setActive(false);
  });
}

void C4Manager::ActiveSkill() {
  StartTutorialOnFirstUse(kFirstTimeKey, &Tutorial::C4BombTutorial);
  SkillManagerBase::ActiveSkill();
}

// The planted charges stay in the list. With setFirstBomb set again, the next charge brings the
// trigger button back, and it fires the older ones as well.
void C4Manager::onDisable() {
  if (TriggerC4Button) TriggerC4Button->object().setActive(false);
  setFirstBomb = true;
}

void C4Manager::ReleaseSkill() {
  if (!inExplodeChain) SetTimeBomb(Pointer());
}

void C4Manager::SetTimeBomb(vec2 point) {
  std::vector<Collider*> near =
      physics().overlapCircle(point, 0.6f, TagAndLayer::GetC4CanSetLayers());
  if (near.empty()) return;

  Object& charge = SpawnSkillObject(PrefabsSkillName::C4, {point, 0, vec3(1)});
  // The charge becomes a child of the first block found, so it moves along with it. If only other
  // things are near, it keeps the parent it was spawned with.
  auto holder =
      std::ranges::find_if(near, [](Collider* c) { return c->object().get<BlockBase>(); });
  if (holder != near.end()) charge.setParent((*holder)->object());
  bombActiving.emplace_back(charge.require<C4>());

  // Reads the flag and clears it in one step, so later charges of the group stop here.
  if (!std::exchange(setFirstBomb, false)) return;
  Audio::instance->PlaySound(audioEnum::TimeBomb);
  TriggerC4Button->cover(*C4SkillButton);
  TriggerC4Button->object().setActive(true);
}

void C4Manager::TriggerAll() {
  if (inExplodeChain || bombActiving.empty()) return;
  setFirstBomb = true;
  // On the game flow, so that the chain goes on when another skill is chosen.
  MainGame::instance->start(ActiveAll());
  Audio::instance->StopSound(audioEnum::TimeBomb);
}

Routine C4Manager::ActiveAll() {
  inExplodeChain = true;
  co_await seconds(0.1f);
  for (size_t i = 0; i < bombActiving.size(); ++i) {
    // A charge can vanish during the waits, so its handle is checked when its turn comes. With
    // five live charges the first fires after 0.1 s and the fifth after about 0.9 s, plus a frame
    // for each one before it.
    Handle<C4> charge = bombActiving[i];
    if (charge && charge->isActive()) {
      charge->Trigger();
      co_await seconds(0.2f);
    } else if (charge) {
      charge->disableThis();
    }
    co_await nextFrame();
  }
  bombActiving.clear();
  inExplodeChain = false;
}

}  // namespace Vornak::Quenlor
