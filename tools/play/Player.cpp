/*
 * Plays the game as a person would, through fingers on the screen, one fixed frame at a time.
 * Interface objects are found by name, scrolled into view and checked to be touchable before a
 * finger goes down; points in the world go through the camera first. Almost every action ends by
 * running frames, so the game has reacted before the next one begins. Fingers set down by press
 * stay in held_ until release, and the frame times gathered on the way are handed out by
 * takeTiming.
 */
#include "play/Player.h"

#include <chrono>
#include <numeric>

#include "ads/house/HouseAdverts.h"
#include "ads/local/LocalRecords.h"
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/GameConfig2.h"
#include "core/MainGame.h"
#include "core/PoolMgr.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "skills/NewSkillButton.h"
#include "skills/SkillsToggle.h"
#include "skills/TagsSkill.h"
#include "ui/TransferSceneMain.h"
#include "ui/UIMenu.h"

namespace Vornak::Quenlor {

namespace {

// Without a temporary folder the data folder of the options is used.
EngineSettings SettingsFor(const PlayerOptions& options, const TemporaryFolder* temporary) {
  // The wall clock starts at the given time and advances with the game clock, not the machine's,
  // so dates in the game do not depend on when it is run.
  EngineSettings settings{
      .assetFolders = {options.assets.empty() ? programFolder() / "assets" : options.assets},
      .dataFolder = temporary ? temporary->path() : options.dataFolder,
      .seed = options.seed,
      .screenSize = options.size,
      .wallClock = [start = options.startTime] { return start + int64_t(gameClock().real()); },
      .speaker = options.speaker};
  if (!options.extraAssets.empty()) settings.assetFolders.push_back(options.extraAssets);
  return settings;
}

// Needs the game to exist, since it writes to its preferences, and runs before the first frame so
// that the game starts out with them. Consent and lessons already recorded in a data folder are
// kept; only the tutorial count is overwritten.
void BecomeVeteran() {
  using TorvFramework::LocalRecords;
  if (!preferences().has(LocalRecords::kConsentKey))
    preferences().setInt(LocalRecords::kConsentKey, 1);
  // Every lesson seen: the first map and the five skills that teach their gesture.
  for (std::string_view seen :
       {"GBU57Tutorial", "A10WarthogActiveFirstTime", "C4ActiveFirstTime",
        "CruiseMissileActiveFirstTime", "MeteoriteActiveFirstTime", "TeleportActiveFirstTime"})
    if (!preferences().has(seen)) preferences().setInt(seen, 1);
  preferences().setInt("tutorialComplete", 6);
}

bool IsOnScreen(vec2 pixel) { return Rect{vec2(0), screenSize()}.contains(pixel); }

// Never less than one, so waiting 0 seconds still runs a frame.
int FramesIn(double seconds) { return std::max(1, int(std::lround(seconds / Player::kFrame))); }

}  // namespace

// Matches an object by its own name or by the class name of one of its components.
std::vector<Object*> FindActive(std::string_view name) {
  std::vector<Object*> found;
  auto isOfClass = [name](const auto& component) { return component->type().name == name; };
  for (Object* root : scene().roots()) {
    root->forEachInTree(Search::Active, [&](Object& object) {
      if (object.isActive() &&
          (object.name == name || std::ranges::any_of(object.components(), isOfClass)))
        found.push_back(&object);
    });
  }
  return found;
}

// The settings read the temporary folder's path, so temporary_ has to be initialised before game_,
// which follows their order in the class. One frame runs at once, so callers meet a game that has
// already started.
Player::Player(const PlayerOptions& options)
    : temporary_(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      game_(SettingsFor(options, temporary_.get())) {
  if (options.veteran) BecomeVeteran();
  frame();
}

void Player::frame() {
  auto start = std::chrono::steady_clock::now();
  // The game advances by the same step however long the machine takes; the measured time goes only
  // into the statistics.
  engine().frame(kFrame);
  frameMs_.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Player::wait(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) frame();
}

// The condition is tested before each frame, so one that holds already costs none. It is asked
// again at the end, and so must give the same answer when repeated.
bool Player::waitUntil(const std::function<bool()>& holds, double seconds) {
  for (int left = FramesIn(seconds); left > 0 && !holds(); --left) frame();
  return holds();
}

Object* Player::findVisible(std::string_view name) const {
  // FindActive also matches class names, so the object's own name is compared again.
  for (Object* object : FindActive(name))
    if (object->name == name && object->get<Frame>()) return object;
  return nullptr;
}

Object& Player::requireVisible(std::string_view name) const {
  Object* object = findVisible(name);
  if (!object) throw PlayError("no interface object \"{}\" is visible", name);
  return *object;
}

// The pixel at which a finger would get hold of the object, once it is scrolled into view.
vec2 Player::reach(Object& target) {
  auto& frame = target.require<Frame>();
  // A screen's own object may take touches too: it has no parent.
  if (auto* list = target.parent() ? target.parent()->getInParents<ScrollList>() : nullptr)
    list->reveal(frame);
  // Measured only now, since revealing the target in its list can move it.
  vec2 pixel = frame.screenRect().centre();
  if (!IsOnScreen(pixel)) throw PlayError("\"{}\" is off the screen", target.name);
  Object* taker = widgets().touchableAt(pixel);
  if (!taker) throw PlayError("\"{}\" takes no touch", target.name);
  // The touch may land on the target's nearest Touchable, so a label inside a button can be named
  // and the button pressed.
  auto* own = target.getInParents<Touchable>();
  // A copy laid over it, as a lesson lays its own buttons over the real ones, takes its touches.
  if (!own || (taker != &own->object() && taker->name != own->object().name))
    throw PlayError("\"{}\" would take the touch meant for \"{}\"", taker->name, target.name);
  return pixel;
}

// Down and up fall in separate frames, so the game sees the finger resting before it lifts.
void Player::tapPixel(vec2 pixel) {
  input().fingerDown(++lastFinger_, pixel);
  frame();
  input().fingerUp(lastFinger_, pixel);
  frame();
}

void Player::click(std::string_view name) { click(requireVisible(name)); }

void Player::click(Object& target) { tapPixel(reach(target)); }

void Player::press(std::string_view name) {
  if (held_.contains(name)) throw PlayError("a finger is on \"{}\" already", name);
  // If reach throws, nothing has been recorded in held_ and no finger is down; only an id is used
  // up.
  Finger finger{++lastFinger_, reach(requireVisible(name))};
  held_.emplace(name, finger);
  input().fingerDown(finger.id, finger.pixel);
  frame();
}

void Player::release(std::string_view name) {
  auto held = held_.find(name);
  if (held == held_.end()) throw PlayError("no finger is on \"{}\"", name);
  // Lifts where the finger was last moved to, which after stick() is not where it was pressed.
  input().fingerUp(held->second.id, held->second.pixel);
  held_.erase(held);
  frame();
}

// Sets a finger down the first time and afterwards only moves it. A zero direction lets go, and
// does nothing if no finger is there.
void Player::stick(std::string_view name, vec2 direction) {
  if (direction == vec2(0)) {
    if (held_.contains(name)) release(name);
    return;
  }
  // Taken before press(), which runs a frame in which the object might move.
  Rect base = requireVisible(name).require<Frame>().screenRect();
  if (!held_.contains(name)) press(name);
  Finger& finger = held_.find(name)->second;
  // A direction of length 1 along an axis reaches the edge: on a base 200 wide centred at 150, (1,
  // 0) puts the finger at 250.
  finger.pixel = base.centre() + direction * base.size() / 2.f;
  input().fingerMove(finger.id, finger.pixel);
  frame();
}

// Closes one advert and tells whether there was one, so callers repeat it until none is left.
bool Player::sitThroughAdvert() {
  std::optional<AdsType> advert = TorvFramework::HouseAdverts::Showing();
  if (!advert) return false;
  frame();
  // A rewarded advert is closed only once "earned" shows, for which it gets 60 seconds of game
  // time; others are closed straight away.
  if (advert == AdsType::RewardVideo && !waitUntil([this] { return findVisible("earned"); }, 60))
    throw PlayError("the advert never gives its reward");
  click("CloseAdvertButton");
  frame();
  return true;
}

vec2 Player::screenPointOf(vec2 worldPoint) const {
  vec2 pixel = CameraShake::mainCam->worldToScreen(worldPoint);
  if (!IsOnScreen(pixel)) throw PlayError("({}, {}) is out of view", worldPoint.x, worldPoint.y);
  return pixel;
}

void Player::tap(vec2 point) {
  vec2 pixel = screenPointOf(point);
  // An interface object at that pixel would take the touch in place of the world, so the tap is
  // refused.
  if (Object* taker = widgets().touchableAt(pixel))
    throw PlayError("({}, {}) is under \"{}\"", point.x, point.y, taker->name);
  tapPixel(pixel);
}

void Player::swipe(double seconds, const std::vector<vec2>& points) {
  if (points.size() < 2) throw PlayError("a swipe needs at least two points");
  // Each key's time is the distance travelled so far in pixels, so the finger keeps one speed
  // however unevenly the points lie. Every point is converted before the finger goes down, so one
  // that is out of view throws without leaving a finger on the screen.
  Keyframes<vec2> way(screenPointOf(points[0]));
  for (vec2 point : std::span(points).subspan(1)) {
    // A copy, because push_back can move the keys.
    auto last = way.keys.back();
    vec2 pixel = screenPointOf(point);
    way.keys.push_back({last.time + glm::distance(last.value, pixel), pixel});
  }
  if (Object* taker = widgets().touchableAt(way(0)))
    throw PlayError("the swipe would begin on \"{}\"", taker->name);

  input().fingerDown(++lastFinger_, way(0));
  frame();
  // With keys at 0, 30 and 100 and four steps, the path is sampled at 25, 50, 75 and 100, so the
  // last step lands on the last point.
  for (int step = 1, steps = FramesIn(seconds); step <= steps; ++step) {
    input().fingerMove(lastFinger_, way(way.keys.back().time * float(step) / float(steps)));
    frame();
  }
  input().fingerUp(lastFinger_, way.keys.back().value);
  frame();
}

// Clamping comes last, when both the new size and the new position are in place. A y left out
// keeps the camera's height.
void Player::look(float x, std::optional<float> y, std::optional<float> size) {
  if (size)
    CameraShake::SetCameraOthographicSize(
        std::clamp(*size, CameraTouchEvent::MIN_CAMERA_SIZE, CameraTouchEvent::MAX_CAMERA_SIZE));
  CameraTouchEvent& control = *CameraTouchEvent::instance;
  control.object().setPosition({x, y.value_or(control.object().position().y)});
  control.ClampCameraPosition();
}

// Goes past the interface: it hides the menu and the overlay itself and empties the pools before
// the new map is loaded. Maps count from 1 here and from 0 in the game.
void Player::load(int number) {
  UIMenu::instance->object().setActive(false);
  TransferSceneMain::instance->object().setActive(false);
  PoolMgr::instance->DespawnAllPool();
  MainGame::instance->LoadMap(number - 1);
  wait(0.6);
}

void Player::openMapEditor() {
  Object& overlay = TransferSceneMain::instance->object();
  // The result is ignored, because the menu check below decides whether to go on.
  waitUntil([&] { return !overlay.isActive(); }, 5);
  if (!UIMenu::instance->object().isActive()) throw PlayError("the map editor opens from the menu");
  // Calls the button's handler directly, so reach() and its checks play no part.
  UIMenu::instance->object().child<Button>("CreateMapButton").onClick();
  frame();
}

// Takes the menu's own button when the menu is open, and otherwise the map list within the game.
// It returns only once the overlay is gone and the game confirms the map.
void Player::startMap(int number) {
  if (number < 1 || number > GameConfig2::kMapCount) throw PlayError("there is no map {}", number);
  Object& overlay = TransferSceneMain::instance->object();
  waitUntil([&] { return !overlay.isActive(); }, 5);
  if (UIMenu::instance->object().isActive()) {
    click(fmt::format("StartMap{}", number));
  } else {
    click("ChangerMapButton");
    click(fmt::format("MapButton{}", number));
  }
  // One advert can follow another.
  while (sitThroughAdvert()) {
  }
  if (!waitUntil([&] { return !overlay.isActive(); }, 10))
    throw PlayError("the map is still covered");
  if (MainGame::currenMap != number - 1) throw PlayError("map {} did not start", number);
}

void Player::chooseSkill(SkillID skill) {
  // Returns without a press, so nothing on the skill bar changes.
  if (SkillsToggle::skillID == skill) return;
  NewSkillButton* button = nullptr;
  // Searches hidden buttons too, since the skill may be on a tab that is not showing.
  for (NewSkillButton* found :
       TagsSkill::instance->object().getInChildren<NewSkillButton>(Search::All))
    if (found->skillID == skill) button = found;
  if (!button) throw PlayError("{} has no button on the skill bar", nameOf(skill));
  if (!button->object().isActive()) {
    Object& panels = TagsSkill::instance->object().child("skillButtons");
    const auto& tabs = panels.children();
    auto panel =
        std::ranges::find_if(tabs, [&](Object* tab) { return button->object().isWithin(*tab); });
    Object& content = TagsSkill::instance->object().child("tagButtonsContent");
    // Tab buttons and panels are matched by position alone, so both must stand in the same order.
    click(*content.children().at(panel - tabs.begin()));
  }
  // The loop runs frames between presses, so the button is kept by a Handle and not by the plain
  // pointer.
  Handle<NewSkillButton> chosen = *button;
  // An advert lock takes one advert a press; the press after the last one chooses it.
  for (int presses = 0; SkillsToggle::skillID != skill; ++presses) {
    // Nine presses are made before giving up.
    if (presses > 8) throw PlayError("{} cannot be chosen", nameOf(skill));
    click(chosen->object());
    while (sitThroughAdvert()) {
    }
    frame();
  }
}

// Draws the present state without running a frame. The list belongs to the painter, so the next
// drawing replaces it.
const DrawList& Player::prepareDrawing() {
  engine().draw(painter_);
  return painter_.list();
}

const Bitmap& Player::picture() {
  prepareDrawing();
  // The surface's picture is read only after the painter has finished.
  painter_.finish();
  return surface_.picture();
}

void Player::shot(const std::filesystem::path& file) {
  if (!picture().save(file)) throw PlayError("{} cannot be written", file.string());
}

// Reports on the time since the previous call, and starts the next period by swapping in fresh
// baselines.
Player::Timing Player::takeTiming() {
  std::vector<double> ms = std::exchange(frameMs_, {});
  double before = std::exchange(solverSecondsBefore_, physics().solverSeconds());
  // `is` refers to the member, which by now holds the new costs, while `was` has the old ones.
  FrameCosts was = std::exchange(costsBefore_, engine().costs()), &is = costsBefore_;
  // The baselines have moved on even when no frame was run.
  if (ms.empty()) return {};
  std::ranges::sort(ms);
  auto spent = [&](double FrameCosts::*share) { return (is.*share - was.*share) * 1000; };
  // Indices into the sorted times: for 200 frames the median is at 100, the 99th percentile at 198
  // and the slowest at 199.
  return {
      ms.size(),
      ms[ms.size() / 2],
      ms[ms.size() * 99 / 100],
      ms.back(),
      std::accumulate(ms.begin(), ms.end(), 0.0),
      (solverSecondsBefore_ - before) * 1000,
      {spent(&FrameCosts::input), spent(&FrameCosts::physics), spent(&FrameCosts::contacts),
       spent(&FrameCosts::frameHooks), spent(&FrameCosts::routines),
       spent(&FrameCosts::destruction), spent(&FrameCosts::layout), spent(&FrameCosts::drawing)}};
}

}  // namespace Vornak::Quenlor
