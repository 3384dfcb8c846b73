/*
 * Runs the lessons as a chain of steps over one overlay. BeginLesson resets what an earlier lesson
 * left behind, then each lesson sets layOutStep, calls it once to place its hand and copies, and
 * waits for a press on the map or on a copied button. The step is kept because onFrame calls it
 * again when the window changes size, so it must be repeatable and must be replaced or cleared
 * whenever the lesson moves on. Hand animations loop through tweens or endless routines, and
 * DisableTutorial or stopAllRoutines ends them.
 */
#include "ui/Tutorial.h"

#include "core/CameraShake.h"
#include "core/PellFunction.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "skills/TagsSkill.h"
#include "skills/managers/C4Manager.h"
#include "skills/managers/FlyerManagers.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Tutorial);

namespace {

constexpr std::string_view kCompleteKey = "tutorialComplete";
constexpr std::string_view kFakeChargePath = "UIResources/C4Bomb";

/// Where the C4 lesson looks for blocks: from the street up this many units, across a view of the
/// start size, and between these distances from the camera.
constexpr float kStreetY = -30.88f, kSearchHeight = 20;
constexpr float kNearest = 7, kFarthest = 20;
/// Units: the second charge goes on a block this near to the first, and no nearer than `kApart`.
constexpr float kNeighbourhood = 10, kApart = 4;

// Reference pixels.
constexpr vec2 kHandBesideButton{20, 0}, kHandOnCharge{10, -7}, kHandOnTrigger{5, -3};
constexpr vec2 kTeleportFrom{-280, -40}, kTeleportTo{230, 230};
constexpr vec2 kA10From{150, 300}, kA10To{-300, -60};
constexpr vec2 kMeteorFrom{-150, 300}, kMeteorTo{300, -60};
/// Reference pixels that the hand reaches below its fingertip, and degrees that it turns to reach
/// down instead.
constexpr float kHandBelowFinger = 172, kReachingDown = 132;
/// How far a hand's height shrinks in a full press.
constexpr float kFullPress = 0.2f;

vec2 ToScreen(vec2 world) { return CameraShake::mainCam->worldToScreen(world); }
vec2 ToWorld(vec2 pixel) { return CameraShake::mainCam->screenToWorld(pixel); }

}  // namespace

// The store holds a bare count of lessons begun, not which ones. It therefore reaches kLessons at
// the right time only if callers start each lesson once; repeating one lesson six times would also
// complete it.
bool Tutorial::IsCompleteAllTutorial() { return preferences().getInt(kCompleteKey, 0) >= kLessons; }

void Tutorial::IncreaseTutorialComplete() {
  preferences().setInt(kCompleteKey, preferences().getInt(kCompleteKey, 0) + 1);
}

void Tutorial::read(Fields& fields) {
  Singleton::read(fields);
  fields.require("missilePathPos", missilePathPos);
  // An empty path is refused on loading because HandMoveFollowCruiseMissile takes the first point
  // without a check.
  if (missilePathPos.empty()) throw ContentError("\"missilePathPos\" has no point");
}

void Tutorial::InitOnStartFuction() {
  handT = object().child("handT");
  handImage = object().child("handImage");
  handTBackUp = object().child("handTBackUp");
  handImageBackUp = object().child("handImageBackUp");
  darkPanel = object().child("darkPanel");
  press = {handT->child<Image>("press"), handTBackUp->child<Image>("press")};
}

void Tutorial::onFrame() {
  if (screenSize() == laidOutFor) return;
  laidOutFor = screenSize();
  // Before anything is placed, or the new layout would shift it once more.
  widgets().layOut();
  if (layOutStep) layOutStep();
}

void Tutorial::onLateFrame() {
  // Some lessons press the whole hand and others only its image, so the smaller height of the two
  // counts. At a height of 0.9 the press is (1 - 0.9) / 0.2 = 0.5, giving a ring of half opacity
  // at scale 0.8; at 0.8 the ring is opaque and full size.
  const std::array hands{handT, handTBackUp}, images{handImage, handImageBackUp};
  for (size_t i = 0; i < press.size(); ++i) {
    float height = std::min(hands[i]->localScale().y, images[i]->localScale().y);
    float pressed = std::clamp((1 - height) / kFullPress, 0.f, 1.f);
    press[i]->color = press[i]->color.withAlpha(pressed);
    press[i]->object().setLocalScale(0.6f + 0.4f * pressed);
  }
}

vec2 Tutorial::Pixels(vec2 reference) const { return reference * object().scale().x; }

vec2 Tutorial::ScreenCentre() const { return ToScreen(CameraShake::mainCam->object().position()); }

void Tutorial::BlockTouches(bool block) { darkPanel->require<Touchable>().setEnabled(block); }

// Set-up

Routine Tutorial::InitStartTutorialAuto() {
  // The first step shows tag_bomb_skill_bt, and the second, 0.05 s later, copies GBU57SkillButton,
  // then hides both that tag and the overlay. A lesson that begins in between stops this routine,
  // which GBU57Tutorial makes up for.
  co_await seconds(0.02f);
  SetupCaterogyExplosives();
  co_await seconds(0.05f);
  SetupGBU57SkillButton();
}

void Tutorial::SetupCaterogyExplosives() {
  Object& screen = UIMain::instance->object();
  CaterogyExplosivesReal = screen.child<Button>("CaterogyExplosives");
  Button& fake = PellFunction::CloneButton(*CaterogyExplosivesReal, *darkPanel);
  CaterogyExplosivesFake = fake;
  fake.object().setActive(false);
  fake.onClick.add(*this, [this] { OnButtonCaterogyExplosivesFake(); });
  screen.child("tag_bomb_skill_bt").setActive(true);
}

void Tutorial::SetupGBU57SkillButton() {
  CopyGBU57SkillButton();
  DisableTagBombSkillButton();
}

void Tutorial::CopyGBU57SkillButton() {
  GBU57SkillButtonReal = UIMain::instance->object().child<Button>("GBU57SkillButton");
  Button& fake = PellFunction::CloneButton(*GBU57SkillButtonReal, *darkPanel);
  GBU57SkillButtonFake = fake;
  // The real button is captured as a handle, so the handler can test whether it still exists
  // before selecting its skill.
  fake.onClick.add(*this,
                   [this, real = GBU57SkillButtonReal] { OnButtonGBU57SkillButtonFake(real); });
  fake.object().setActive(false);
}

void Tutorial::DisableTagBombSkillButton() {
  UIMain::instance->object().child("tag_bomb_skill_bt").setActive(false);
  object().setActive(false);
}

// What the lessons share

void Tutorial::BeginLesson() {
  // Only a skill chosen by code, never a player, starts a lesson over another one.
  if (object().isActiveSelf()) {
    // Routines go first, so that none of the old lesson's can act on the overlay once it has been
    // reset. One of them may have been the wait that clears the missile's path line, which is why
    // the line is cleared here as well.
    stopAllRoutines();
    DisableTutorial();
    if (CruiseMissileManager::instance) CruiseMissileManager::instance->ClearPathLine();
  }
  // A lesson cut short between steps can leave its copies or charges showing. The handles are
  // tested because these are made at set-up or on first use, and may not exist yet.
  for (const Handle<Button>& copy : {CaterogyExplosivesFake, GBU57SkillButtonFake, fakeSkillButton})
    if (copy) copy->object().setActive(false);
  for (const Handle<Object>& charge : fakeBombHolder)
    if (charge) charge->setActive(false);

  // Counted when the lesson starts, so one that is interrupted, or a C4 lesson that finds no
  // block, counts too.
  IncreaseTutorialComplete();
  handT->setLocalAngle(0);
  handTBackUp->setLocalAngle(0);
  object().setActive(true);
  darkPanel->setActive(true);
  BlockTouches(false);
  // The lesson lays out its first step for this size itself; without this, onFrame could take an
  // earlier size for a change and lay it out twice.
  laidOutFor = screenSize();
}

void Tutorial::DisableTutorial() {
  for (const Handle<Object>& hand : {handT, handImage, handTBackUp, handImageBackUp}) {
    stopTweens(*hand);
    // The bomb lesson taps with the whole hand: it must not keep a half-pressed hand.
    hand->setLocalScale(1);
  }
  handT->setActive(false);
  handTBackUp->setActive(false);
  // Cleared so that a later change of window size cannot bring back the step of a closed lesson.
  layOutStep = nullptr;
  object().setActive(false);
}

Tween& Tutorial::TapSeries(Handle<Object> hand) {
  // Four legs of 0.15 s after a wait of 0.75 s. The height goes 1, 0.8, 1, 0.8, 1, so the even
  // number of legs leaves the hand released.
  return tween(hand).scaleY(0.8f, 0.15f).delay(0.75f).ease(Ease::InOutSine).loops(4, Loop::Yoyo);
}

void Tutorial::HandClickAuto(Handle<Object> hand) {
  // Stopping first keeps a repeated call, as after a change of layout, from running two loops on
  // one hand, and starts the new one from full height. Each series starts the next when it ends.
  StopHandClick(*hand);
  TapSeries(hand).then([this, hand] { HandClickAuto(hand); });
}

void Tutorial::StopHandClick(Object& hand) {
  stopTweens(hand);
  hand.setLocalScale(1);
}

void Tutorial::PositionHandAtButton(vec2 position) {
  PointHand(*handT, position + Pixels(kHandBesideButton));
}

void Tutorial::PointHand(Object& hand, vec2 point) {
  hand.setPosition(point);
  // The limit scales with the interface: at a scale of 0.5 it is 86 pixels, so a finger at height
  // 60 turns the hand by 132 degrees and one at 100 leaves it upright.
  hand.setLocalAngle(point.y < Pixels({0, kHandBelowFinger}).y ? kReachingDown : 0);
}

void Tutorial::RandomizeHandPosition() {
  float a = rng().between(40, 60), b = rng().between(10, 20);
  // PointHand may have turned the hand for a button near the bottom edge; here it must point
  // upright again.
  handT->setLocalAngle(0);
  handT->setLocalPosition(vec3(float(PellFunction::GetNegativeOrPositiveNumber()) * a,
                               float(PellFunction::GetNegativeOrPositiveNumber()) * b, 0));
}

Routine Tutorial::WailClickMouse(std::function<void()> action) {
  for (;;) {
    // Looked at before the first wait, so a press in the current frame counts. A finger that is
    // already held down does not, nor does the mouse wheel.
    std::span<const Touch> touches = input().touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began && !touches.front().isWheel)
      break;
    co_await nextFrame();
  }
  action();
}

Routine Tutorial::Click2Pos(vec2 point1, vec2 point2) {
  // The round takes 6.67 s, so the 7 s wait is the longer of the two and leaves a rest of about a
  // third of a second.
  for (;;) co_await allOf(seconds(7), TapAtBoth(point1, point2));
}

Routine Tutorial::TapAtBoth(vec2 point1, vec2 point2) {
  handT->setPosition(point1);
  co_await TapSeries(handImage);
  co_await TapSeries(handImage);
  co_await tween(handT).move(point2, 0.7f).ease(Ease::InOutSine);
  co_await TapSeries(handImage);
  co_await TapSeries(handImage);
  co_await tween(handT).move(point1, 0.4f).delay(0.17f).ease(Ease::InOutSine);
}

Routine Tutorial::Drag2Pos(vec2 point1, vec2 point2) {
  for (;;) {
    // Shown here because the A-10 and meteor lessons do not show the hand themselves.
    handT->setActive(true);
    handT->setPosition(point1);
    // Not awaited: the press ends 0.9 s after it starts, within the wait of 1 s that follows, so
    // the hand is down before it slides.
    tween(handImage).scaleY(0.8f, 0.15f).delay(0.75f).ease(Ease::InOutSine);
    co_await seconds(1);
    co_await allOf(seconds(1.6f), SlideAndBack(point1, point2));
  }
}

Routine Tutorial::SlideAndBack(vec2 point1, vec2 point2) {
  co_await tween(handT).move(point2, 0.7f).ease(Ease::InOutSine);
  co_await tween(handImage).scaleY(1, 0.07f).delay(0.3f).ease(Ease::InOutSine);
  co_await tween(handT).move(point1, 0.5f).ease(Ease::OutCirc);
}

void Tutorial::ShowGesture(Routine (Tutorial::*demonstrate)(vec2, vec2), vec2 point1, vec2 point2) {
  layOutStep = [this, demonstrate, point1, point2] {
    // The demonstration holds its points as fixed pixels, so a new layout has to restart it. It is
    // stopped before the tweens, or it could go on to start new ones. With a scale of 0.5, an
    // offset of (-280, -40) becomes (-140, -20) from the centre.
    demonstration.stop();
    StopHandClick(*handT);
    StopHandClick(*handImage);
    vec2 centre = ScreenCentre();
    demonstration = start((this->*demonstrate)(centre + Pixels(point1), centre + Pixels(point2)));
  };
  layOutStep();
  // Started outside the step, so that a new layout does not add a second wait. The demonstration
  // is an endless routine, which is why closing also stops all routines.
  start(WailClickMouse([this] {
    DisableTutorial();
    stopAllRoutines();
  }));
}

// The bomb

void Tutorial::ShowCopy(Button& copy, Button& real) {
  copy.object().setActive(true);
  copy.object().require<Frame>().cover(real.object().require<Frame>());
}

void Tutorial::GBU57Tutorial() {
  // A lesson begun in the first frames stops the set-up before it has made the copies.
  if (!CaterogyExplosivesFake || !GBU57SkillButtonFake) {
    if (!CaterogyExplosivesFake) SetupCaterogyExplosives();
    if (!GBU57SkillButtonFake) CopyGBU57SkillButton();
    UIMain::instance->object().child("tag_bomb_skill_bt").setActive(false);
  }
  BeginLesson();
  // After BeginLesson, which lets touches through: until the second copy is pressed, the lesson
  // waits for its buttons and the map must not react.
  BlockTouches(true);
  handT->setActive(true);
  layOutStep = [this] {
    ShowCopy(*CaterogyExplosivesFake, *CaterogyExplosivesReal);
    PositionHandAtButton(CaterogyExplosivesFake->object().position());
  };
  layOutStep();
  HandClickAuto(handT);
}

void Tutorial::OnButtonCaterogyExplosivesFake() {
  // The tag is chosen by the real button's place among its siblings, with 1 as the fallback if
  // that button is gone.
  int index = CaterogyExplosivesReal ? CaterogyExplosivesReal->object().siblingIndex() : 1;
  CaterogyExplosivesFake->object().setActive(false);
  TagsSkill::instance->OnButtonChangerTag(index);
  layOutStep = [this] {
    ShowCopy(*GBU57SkillButtonFake, *GBU57SkillButtonReal);
    PositionHandAtButton(GBU57SkillButtonFake->object().position());
  };
  layOutStep();
  HandClickAuto(handT);
}

void Tutorial::OnButtonGBU57SkillButtonFake(Handle<Button> real) {
  GBU57SkillButtonFake->object().setActive(false);
  // From here the hand stands at a random spot and the copy is hidden, so repeating the step would
  // undo both. The hand keeps tapping, since the loop on it is still running.
  layOutStep = nullptr;
  BlockTouches(false);
  if (real) TagsSkill::instance->OnButtonSelectSkill(*real);
  RandomizeHandPosition();
  start(WailClickMouse([this] { DisableTutorial(); }));
}

// The cruise missile

std::vector<vec3> Tutorial::MissilePath() const {
  vec2 centre = ScreenCentre();
  std::vector<vec3> points;
  for (vec2 point : missilePathPos) points.emplace_back(centre + Pixels(point), 0);
  return points;
}

void Tutorial::CruiseMissileTutorial() {
  BeginLesson();
  handT->setActive(true);
  StopHandClick(*handImage);
  layOutStep = [this] {
    path = MissilePath();
    CruiseMissileManager::instance->DrawPathLine(path);
    HandMoveFollowCruiseMissile();
  };
  layOutStep();
  start(WailClickMouse([this] {
    DisableTutorial();
    CruiseMissileManager::instance->ClearPathLine();
  }));
}

void Tutorial::HandMoveFollowCruiseMissile() {
  // A new layout calls this while the old loop runs, and that loop would pull the hand along the
  // old path. One round is a wait of 1 s and 4 s of travel.
  stopTweens(*handT);
  handT->setPosition(path.front());
  std::vector<vec2> way(path.begin(), path.end());
  tween(handT).path(way, 4).delay(1).ease(Ease::OutSine).then([this] {
    HandMoveFollowCruiseMissile();
  });
}

// The C4

void Tutorial::C4BombTutorial() {
  BeginLesson();
  MakeC4Fakes();
  chargedBlocks = FindBlocksForCharges();
  // With no block in reach there is nothing to show, so the lesson closes before any wait for a
  // press begins.
  if (!chargedBlocks[0]) return DisableTutorial();
  layOutStep = [this] { ShowFakeCharges(); };
  layOutStep();
  start(WailClickMouse([this] { PlantFakeCharges(); }));
}

void Tutorial::MakeC4Fakes() {
  // The fakes outlive a lesson and are reused, so a second call must not add another handler or
  // another pair of charges.
  if (fakeSkillButton) return;
  Object& screen = UIMain::instance->object();
  TriggerC4Button = screen.child<Button>("TriggerC4Button");
  C4SkillButtonReal = screen.child<Button>("C4SkillButton");

  Button& fake = PellFunction::CloneButton(*C4SkillButtonReal, *darkPanel);
  Object& trigger = TriggerC4Button->object();
  // Dressed as the trigger, which stands where the skill's button is, and named as it.
  fake.object().name = trigger.name;
  fake.object().require<Image>().sprite = trigger.require<Image>().sprite;
  auto& icon = fake.object().child<Image>("Icon");
  auto& triggerIcon = trigger.child<Image>("Icon");
  icon.sprite = triggerIcon.sprite;
  icon.object().require<Frame>().setSize(triggerIcon.object().require<Frame>().size());
  fake.object().setActive(false);
  fake.onClick.add(*this, [this] { OnButtonFakeTrigger(); });
  fakeSkillButton = fake;

  fakeTimeBomb = &resources().requireTemplate(kFakeChargePath);
  for (Handle<Object>& charge : fakeBombHolder) {
    charge = scene().instantiate(*fakeTimeBomb, object());
    charge->setActive(false);
  }
}

std::array<Handle<Object>, 2> Tutorial::FindBlocksForCharges() {
  const CameraShake& camera = *CameraShake::instance;
  vec2 eye = CameraShake::mainCam->object().position();
  std::vector<Collider*> inView =
      physics().overlapArea({camera.GetLeftPosButOriginalSize().x, kStreetY},
                            {camera.GetRightPosButOriginalSize().x, kStreetY + kSearchHeight},
                            TagAndLayer::GetBuildingBlockLayer());
  // Takes the first match in the order the search returns, not the nearest. Blocks 5 and 9 units
  // from the camera give the one at 9; both limits are exclusive.
  auto first = std::ranges::find_if(inView, [eye](Collider* block) {
    float distance = glm::distance(block->object().position(), eye);
    return distance > kNearest && distance < kFarthest;
  });
  if (first == inView.end()) return {};

  vec2 P = (*first)->object().position();
  std::vector<Collider*> around =
      physics().overlapCircle(P, kNeighbourhood, TagAndLayer::GetBuildingBlockLayer());
  // The search around the first block can return that block too; its distance of 0 fails the
  // kApart test, so the two charges never share a block.
  auto second = std::ranges::find_if(around, [P](Collider* block) {
    return glm::distance(block->object().position(), P) > kApart;
  });
  return {(*first)->object(), second == around.end() ? nullptr : &(*second)->object()};
}

void Tutorial::ShowFakeCharges() {
  const std::array hands{handT, handTBackUp}, images{handImage, handImageBackUp};
  for (size_t i = 0; i < fakeBombHolder.size(); ++i) {
    Object& charge = *fakeBombHolder[i];
    charge.setActive(bool(chargedBlocks[i]));
    if (!chargedBlocks[i]) continue;
    charge.setPosition(ToScreen(chargedBlocks[i]->position()));
    PointHand(*hands[i], charge.position() + Pixels(kHandOnCharge));
    hands[i]->setActive(true);
    // The charges were added to the overlay after the hands, so each hand is moved behind them in
    // the sibling order.
    hands[i]->moveToLastSibling();
    HandClickAuto(images[i]);
  }
}

void Tutorial::PlantFakeCharges() {
  const std::array hands{handT, handTBackUp};
  // Whether a fake is active tells which charges were laid out, so the real ones are planted
  // before the fakes are hidden. Each goes where its hand points, converted from pixels to world
  // units, which is kHandOnCharge away from the block's own position.
  for (size_t i = 0; i < fakeBombHolder.size(); ++i)
    if (fakeBombHolder[i]->isActiveSelf())
      C4Manager::instance->SetTimeBomb(ToWorld(hands[i]->position()));
  for (const Handle<Object>& charge : fakeBombHolder) charge->setActive(false);
  handTBackUp->setActive(false);
  StopHandClick(*handImageBackUp);
  // The lesson now waits for the copied trigger instead of the map. The new step must also replace
  // the old one, which would show the charges again on a change of layout.
  BlockTouches(true);
  layOutStep = [this] { ShowFakeTrigger(); };
  layOutStep();
}

void Tutorial::ShowFakeTrigger() {
  ShowCopy(*fakeSkillButton, *C4SkillButtonReal);
  PointHand(*handT, fakeSkillButton->object().position() + Pixels(kHandOnTrigger));
  HandClickAuto(handImage);
}

void Tutorial::OnButtonFakeTrigger() {
  // The copy passes the press on to the real trigger's handlers, if that button still exists.
  if (TriggerC4Button) TriggerC4Button->onClick();
  fakeSkillButton->object().setActive(false);
  StopHandClick(*handImage);
  DisableTutorial();
}

// The rest, each a demonstration and a press that closes it

void Tutorial::TeleportGateTutorial() {
  BeginLesson();
  // Click2Pos moves the hand but does not show it, unlike Drag2Pos.
  handT->setActive(true);
  ShowGesture(&Tutorial::Click2Pos, kTeleportFrom, kTeleportTo);
}

void Tutorial::A10WarthogTutorial() {
  BeginLesson();
  ShowGesture(&Tutorial::Drag2Pos, kA10From, kA10To);
}

void Tutorial::MeteorTutorial() {
  BeginLesson();
  ShowGesture(&Tutorial::Drag2Pos, kMeteorFrom, kMeteorTo);
}

}  // namespace Vornak::Quenlor
