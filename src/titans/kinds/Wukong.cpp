/*
 * Runs a flying titan that spins a staff with the attack stick and is joined by a cloud when it
 * takes off. StartFly sends a pooled cloud from the view's edge toward a hidden cloud object on
 * the titan. On arrival the pooled one shows the hidden one through a callback and returns to the
 * pool. StopFly undoes whichever stage has been reached.
 */
#include "titans/kinds/Wukong.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/PoolMgr.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Wukong);
REGISTER_COMPONENT(SomersaultCloud);
REGISTER_COMPONENT(WukongBeard);

void Wukong::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().find("handMove");
  handMoveFromCenter = object().find("Up_Arm2");
  ironStaff = object().child<IronStaff>("ironStaff");
  somersaultCloud = object().find("SomersaultCloud");
  somersaultCloud->setActive(false);
  beardDirection1 = object().find("beardDirection1");
  beardDirection2 = object().find("beardDirection2");
}

void Wukong::AttackWithJoystick() {
  ReadAttackStick(
      {}, fireInLastFrame, [this](vec2 d) { RotateHandAndChestLaserFollowJoystick(d); },
      [this] { ironStaff->StartRotate(); }, [this] { ironStaff->StopRotate(); });
}

void Wukong::RotateHandAndChestLaserFollowJoystick(vec2 d) {
  SteerHand(*handMove, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
}

void Wukong::StartFly() {
  TitanFlyBase::StartFly();
  CallSomersaultCloud();
}

void Wukong::StopFly() {
  TitanFlyBase::StopFly();
  // A cloud still on its way must go, or its arrival would show the cloud under the feet after the
  // flight has ended.
  if (cloudCreate) PoolMgr::Despawn(cloudCreate->object());
  cloudCreate = {};
  somersaultCloud->setActive(false);
}

// The cloud comes from behind: from the left edge of the view when it faces right.
void Wukong::CallSomersaultCloud() {
  // A repeated call replaces the cloud on its way, so that two never make for the same place.
  if (cloudCreate) PoolMgr::Despawn(cloudCreate->object());
  cloudCreate = {};
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::SomersaultCloud);
  if (!prefab) return;
  Object& cloud = PoolMgr::SpawnPool(prefab);
  cloudCreate = cloud.require<SomersaultCloud>();
  CameraShake& view = *CameraShake::instance;
  float x = FacesRight() ? view.GetCameraLeftEdgePos().x : view.GetCameraRightEdgePos().x;
  // It starts at the height of its goal, so it comes in level unless the titan moves up or down.
  cloud.setPosition(vec3(x, somersaultCloud->position().y, 0));
  cloud.setActive(true);
  cloud.setParent(PoolMgr::instance->skillObjHolder);
  // The callback holds a handle of its own and not the titan, and checks it, as the titan may be
  // gone when the cloud arrives.
  cloudCreate->SetTarget(*somersaultCloud, [underFeet = somersaultCloud] {
    if (underFeet) underFeet->setActive(true);
  });
}

void Wukong::Flip() {
  TitanFlyBase::Flip();
  for (Handle<Object> beard : {beardDirection1, beardDirection2}) {
    if (!beard) continue;
    vec2 at = beard->localPosition();
    // Mirroring the local x puts the beard on the other side, 1.5 becoming -1.5, and a second flip
    // restores it.
    beard->setLocalPosition(vec3(-at.x, at.y, 0));
  }
}

void Wukong::TitanVoice() { Audio::instance->PlaySound(audioEnum::WukongVoice); }

// The cloud

void SomersaultCloud::SetTarget(Object& to, std::function<void()> onArrival) {
  // Both values are overwritten for each flight, so a reused cloud keeps nothing of its last one.
  target = to;
  moveCompleteAction = std::move(onArrival);
}

void SomersaultCloud::onFrame() {
  if (!target) return;
  vec3 at = object().position3(), goal = target->position3();
  // Each frame closes a share of the gap: a third at 60 frames a second, so 30 shrinks to 20, then
  // 13.3. The clamp keeps a frame longer than 0.05 s from overshooting. The goal is read every
  // frame, so a moving titan is followed.
  object().setPosition(at + (goal - at) * std::clamp(deltaTime() * 20, 0.f, 1.f));
  if (glm::distance(object().position(), target->position()) >= 1) return;
  if (moveCompleteAction) moveCompleteAction();
  PoolMgr::Despawn(object());
}

void WukongBeard::onCreate() { prey = object().find("prey"); }

}  // namespace Vornak::Quenlor
