/*
 * Drives a walking ragdoll by setting constant forces and torques on its head and legs. onCreate
 * collects the parts and legs that everything else relies on, and onEnable starts MoveProcess,
 * which starts and stops the walk according to the footing. The walk itself is two routines, one
 * that swings the legs and one that looks for walls and calls Flip. Apart from them, onPhysicsStep
 * notices take-off and landing and lets go of parts that have come loose. All of these write to
 * the same force components, so a value holds until the next writer replaces it.
 */
#include "world/people/HumanControl.h"

#include <map>

#include "core/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "world/people/HumanCage.h"

namespace Vornak::Quenlor {
namespace {

/// Seconds that each leg's step takes.
constexpr float kStepTime = 0.75f;

/// Entry n of every list belongs to outfit n.
using Skin = std::map<BodyType, std::vector<const Sprite*>>;

// The first call fills the lists and later ones reuse them. An outfit is an index into every list,
// so the sheets must hold their parts in matching order: if the first has two of each, the second
// begins at outfit 2.
const Skin& skin() {
  static const std::map<std::string_view, BodyType> kTypeOfSprite{
      {"Head", BodyType::head},       {"UpBody", BodyType::upBody}, {"MidBody", BodyType::midBody},
      {"LowBody", BodyType::lowBody}, {"UpLeg", BodyType::upLeg},   {"LowLeg", BodyType::midLeg},
      {"Foot", BodyType::foot},       {"Arm", BodyType::upArm},     {"Hand", BodyType::lowArm}};
  static PerRun<Skin> loaded;
  if (loaded->empty())
    for (std::string_view sheet : {"Texture/Human/EBot", "Texture/Human/People"})
      for (const Sprite& sprite : resources().findSheet(sheet))
        if (auto type = kTypeOfSprite.find(sprite.name); type != kTypeOfSprite.end())
          (*loaded)[type->second].push_back(&sprite);
  return *loaded;
}

/// If `interval` has passed since `last`, makes `last` now and answers true.
bool TakeTurn(float& last, float interval) {
  // A refused call leaves `last` alone, so asking often does not lengthen the wait. With an
  // interval of 1.75 and a turn taken at 10, a call at 11 fails and one at 11.75 succeeds.
  if (gameTime() - last < interval) return false;
  last = gameTime();
  return true;
}

}  // namespace

REGISTER_COMPONENT(HumanControl);
REGISTER_COMPONENT(HumanCage);

void HumanControl::read(Fields& fields) {
  fields.read("footForce1", footForce1);
  fields.read("footForce2", footForce2);
  fields.read("upLegForce1", upLegForce1);
  fields.read("upLegForce2", upLegForce2);
  fields.read("midLegForce1", midLegForce1);
  fields.read("midLegForce2", midLegForce2);
  fields.read("flipInStart", flipInStart);
  fields.read("dontWalk", dontWalk);
}

void HumanControl::onCreate() {
  for (HumanPart* part : object().getInChildren<HumanPart>()) {
    part->humanControl = *this;
    parts.emplace_back(part);
  }
  head = object().require<ConstantForce>();
  headForce = head->force;
  auto leg = [this](std::string_view upLeg, std::string_view midLeg, std::string_view foot) {
    return Leg{object().child<ConstantForce>(upLeg), object().child<ConstantForce>(midLeg),
               object().child<ConstantForce>(foot), object().child<FootPart>(foot)};
  };
  legs = {leg("Up_Leg1", "Mid_leg1", "Foot1"), leg("Up_Leg2", "Mid_leg2", "Foot2")};
  // Must follow the gathering of the parts, since PushInCage changes the layer of each part in the
  // list.
  if (object().getInParents<HumanCage>()) PushInCage();
}

void HumanControl::onEnable() {
  if (dontWalk) return;
  PlantFeet();
  checkMoveCorou = start(MoveProcess());
}

void HumanControl::SetUpInStart() {
  RandomBodyPartSprite();
  if (flipInStart) Flip();
}

void HumanControl::RandomBodyPartSprite() {
  // Drawn from the heads, so each other list must be at least as long, or at() throws.
  size_t outfit = rng().index(skin().at(BodyType::head).size());
  for (Handle<HumanPart> part : parts)
    part->GetMainSprite()->sprite = skin().at(part->bodyType).at(outfit);
}

void HumanControl::onPhysicsStep() {
  // Comes before the test for death, so that a corpse can lose its loose parts too.
  if (std::exchange(hasLostPart, false)) ShedLooseParts();
  if (isDead) return;
  // Only a change of footing acts. inAir begins as true, so the first contact counts as a landing.
  bool wasInAir = std::exchange(inAir, totalFootCollision() == 0);
  if (inAir && !wasInAir) GoLimp();
  if (!inAir && wasInAir) Land();
}

void HumanControl::Land() {
  head->force = headForce;
  PlantFeet();
  // hasStop is never cleared, so only the first landing breaks off a walk.
  if (!std::exchange(hasStop, true)) StopWalking();
}

// Or a foot left lying in the street would have the rest of the person lifted into the sky.
void HumanControl::ShedLooseParts() {
  // Whatever is no longer joined to the head is severed, even if its own hinge is whole.
  std::vector<Object*> kept = parts.front()->JoinedObjects();
  for (Handle<HumanPart> part : parts)
    if (!part->IsSevered() && std::ranges::find(kept, &part->object()) == kept.end()) part->Sever();
}

bool HumanControl::StandsOnMovingBody() const {
  return std::ranges::any_of(legs, [](const Leg& leg) { return leg.sole->StandsOnMovingBody(); });
}

void HumanControl::PushInCage() {
  if (!std::exchange(isInCage, true)) SetLayer(TagAndLayer::humanInCage);
}

void HumanControl::OutCage() {
  if (!std::exchange(isInCage, false)) return;
  SetLayer(TagAndLayer::humanLayerMask);
  // Raised last, when the flag and the layers already show a free person.
  outCageAction();
}

void HumanControl::SetLayer(Layer layer) {
  for (Handle<HumanPart> part : parts) part->object().setLayer(layer);
}

Routine HumanControl::MoveProcess() {
  for (;;) {
    co_await seconds(rng().between(0.4f, 0.65f));
    bool hasFooting = totalFootCollision() > 0;
    // What is still moving would be kept moving: it waits until that has come to rest.
    const bool waits = hasFooting && StandsOnMovingBody();
    if (walkCoroutine && waits) StopWalking();
    if (hasFooting && !walkCoroutine && !waits) {
      walkCoroutine = start(Move());
      // A stop still pending from an earlier loss of footing would otherwise end this new walk.
      stopMoveCorou.stop();
    } else if (!hasFooting && walkCoroutine && !stopMoveCorou) {
      stopMoveCorou = start(StopMoveAuto(1));
    }
  }
}

Routine HumanControl::Move() {
  co_await seconds(rng().between(0.75f, 1.25f));
  if (!checkWallCorou) checkWallCorou = start(CheckWallAuto());
  for (;;) {
    Step(legs[0], legs[1]);
    co_await seconds(kStepTime);
    Step(legs[1], legs[0]);
    co_await seconds(kStepTime);
  }
}

// The values stay in force until the next step. Torques follow the direction, so 100 to the right
// becomes -100 to the left; the feet are only pushed upward, the standing one at 1.3 times its
// force at rest.
void HumanControl::Step(const Leg& swinging, const Leg& standing) {
  swinging.upLeg->torque = Direction() * upLegForce1;
  swinging.midLeg->torque = Direction() * midLegForce1;
  swinging.foot->force = {0, footForce2};
  standing.upLeg->torque = Direction() * upLegForce2;
  standing.midLeg->torque = Direction() * midLegForce2;
  standing.foot->force = {0, 1.3f * footForce1};
}

Routine HumanControl::CheckWallAuto() {
  constexpr LayerMask kWalls =
      TagAndLayer::GetBuildingBlockLayer() | TagAndLayer::limitColliderLayerMask;
  for (;;) {
    // The rays come far more often than Flip agrees to turn. A turn that succeeds also ends this
    // routine through StopWalking, unless dontWalk is set, and MoveProcess later begins a new
    // walk.
    co_await seconds(rng().between(0.02f, 0.04f));
    vec2 eye = object().position(), ahead(Direction(), 0);
    if (isInCage ? physics().raycast(eye, ahead, 1, TagAndLayer::humanCage)
                 : physics().raycast(eye, ahead, 4, kWalls))
      Flip();
  }
}

Routine HumanControl::StopMoveAuto(float delay) {
  co_await seconds(delay);
  StopWalking();
}

void HumanControl::StopWalking() {
  walkCoroutine.stop();
  checkWallCorou.stop();
  StopConstantForceMove();
}

void HumanControl::StopConstantForceMove() {
  // The head's force is left alone, so the person stays upright.
  for (const Leg& leg : legs) leg.upLeg->torque = leg.midLeg->torque = 0;
  PlantFeet();
}

void HumanControl::PlantFeet() {
  for (const Leg& leg : legs) leg.foot->force = {0, footForce1};
}

void HumanControl::StopMoveForeve() {
  for (TaskHandle routine : {checkMoveCorou, walkCoroutine, checkWallCorou, stopMoveCorou})
    routine.stop();
  GoLimp();
}

void HumanControl::GoLimp() {
  auto slacken = [](Handle<ConstantForce> muscle) {
    muscle->force = vec2(0);
    muscle->torque = 0;
  };
  slacken(head);
  for (const Leg& leg : legs)
    std::ranges::for_each(std::array{leg.upLeg, leg.midLeg, leg.foot}, slacken);
}

void HumanControl::Flip() {
  // The injury is tested first, so a refusal within 3 s of one does not use up the turn.
  if (gameTime() - lastTimeGetDame < 3 || !TakeTurn(lastTimeFlip, 1.75f)) return;
  isMoveToRight = !isMoveToRight;
  ShedLooseParts();
  for (Handle<HumanPart> part : parts)
    if (!part->IsSevered()) part->FlipHingeJoint();
  if (!dontWalk) StopWalking();
  for (Handle<HumanPart> part : parts) {
    if (part->IsSevered()) continue;
    Handle<HingeJoint> hinge = part->object().get<HingeJoint>();
    // The hinge is off while its part is put back, so that it does not act on the sudden change of
    // pose.
    if (hinge) hinge->setEnabled(false);
    part->ResetPose();
    if (hinge) hinge->setEnabled(true);
  }
  for (const Leg& leg : legs) leg.upLeg->force = leg.midLeg->force = vec2(0);
  object().setLocalScale(object().localScale() * vec3(-1, 1, 1));
}

void HumanControl::Teleport(vec2 pos) {
  if (!isDead && TakeTurn(lastTimeTeleport, 0.05f)) object().setPosition(vec3(pos, 0));
}

void HumanControl::Dead() {
  // isDead is set first and makes onPhysicsStep return early, so no later landing stiffens the
  // body again.
  if (!std::exchange(isDead, true)) StopMoveForeve();
}

void HumanControl::CreateBloodEffect(vec2 pos) {
  // The interval is drawn afresh for each call: 1 s after the last effect about one call in four
  // succeeds, and after 4 s every one does.
  if (TakeTurn(lastTimeCreateBloodEffect, rng().between(0, 4)))
    SpawnEffect(PrefabsEffectName::HumanBloodEffect, pos);
}

void HumanControl::ChangerColorForAllMainSprite(Color color) {
  // A colour that comes too soon is dropped, not kept for later.
  if (!TakeTurn(lastTimeChangerColor, 0.3f)) return;
  for (Handle<HumanPart> part : parts) part->ChangerColor(color);
}

}  // namespace Vornak::Quenlor
