/*
 * Turns the live game's state into JSON objects that a script can read. The state, block and
 * ground reports read the game's global instances, so a running game must exist before they are
 * called; the timing report only reshapes the figures it is handed. Numbers with a fraction go
 * through one rounding helper, and poses through another, so the same quantity looks alike in
 * every report. Nothing here advances a frame: a report shows the game as the last frame left it.
 */
#include "play/Reports.h"

#include <nlohmann/json.hpp>

#include "ads/house/HouseAdverts.h"
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/NodeID.h"
#include "core/PoolMgr.h"
#include "engine/widgets/Graphic.h"
#include "skills/SkillsToggle.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

// Keeps four decimals. Adding 0.0 turns a negative zero into plain zero: -0.00003 scales to -0.3,
// rounds to -0, and would otherwise print as "-0.0".
double Rounded(double value) { return std::round(value * 1e4) / 1e4 + 0.0; }

// Counts direct children only; active objects deeper down are not included.
auto ActiveChildren(Handle<Object> holder) {
  return std::ranges::count_if(holder->children(), &Object::isActive);
}

// Numbers maps from 1, as Player::load does, so a currenMap of 2 gives 3. Zero means that no map
// is loaded, which is told by the empty holder because currenMap alone cannot show it.
int CurrentMap() {
  return MainMap::instance->MapLoadFromFile->children().empty() ? 0 : MainGame::currenMap + 1;
}

void AddPose(Json& entry, const Object& object) {
  entry["x"] = Rounded(object.position().x);
  entry["y"] = Rounded(object.position().y);
  entry["angle"] = Rounded(object.angle());
}

}  // namespace

// The "advert" entry is null while no advert is showing, and "map" is 0 while none is loaded.
Json ReportState() {
  Json sounds = Json::object();
  for (const auto& [sound, entry] : Audio::instance->soundList)
    sounds[std::string(nameOf(sound))] = entry.TimesStarted();
  const Camera& camera = *CameraShake::mainCam;
  std::optional<AdsType> advert = TorvFramework::HouseAdverts::Showing();
  vec2 view = camera.object().position();
  return {
      {"time", Rounded(gameClock().game())},
      {"timeScale", Rounded(gameClock().timeScale)},
      {"map", CurrentMap()},
      {"skill", nameOf(*SkillsToggle::skillID)},
      {"advert", advert ? Json(nameOf(*advert)) : Json()},
      {"camera", {{"x", Rounded(view.x)}, {"y", Rounded(view.y)}, {"size", Rounded(camera.size)}}},
      {"objects", scene().objectCount()},
      {"skillObjects", ActiveChildren(PoolMgr::instance->skillObjHolder)},
      {"effects", ActiveChildren(PoolMgr::instance->effectHolder)},
      {"sounds", sounds},
      {"errors", errorLog().count()}};
}

Json ReportBlocks() {
  Json blocks = Json::array();
  // A vehicle is one entry, so the search ends at the first damageable object of each branch.
  std::function<void(Object&)> search = [&](Object& object) {
    auto* block = object.get<ObjBase>();
    // An object without ObjBase is only a container here, so its children are searched. One whose
    // ID is None is neither listed nor searched further.
    if (!block) {
      for (Object* child : object.children()) search(*child);
    } else if (block->ID != NodeID::None) {
      Json entry{{"name", object.name}, {"kind", nameOf(block->ID)}};
      AddPose(entry, object);
      entry["health"] = Rounded(block->health);
      entry["maxHealth"] = Rounded(block->maxHealth);
      entry["active"] = object.isActive();
      // A block without a body counts as not awake; the null test must come first.
      entry["awake"] = block->rb2 && block->rb2->isAwake();
      entry["burning"] = block->isBurning;
      blocks.push_back(std::move(entry));
    }
  };
  // Starts at the holder itself, so with no map loaded the list is empty. Inactive blocks are
  // listed too, marked by "active".
  search(*MainMap::instance->MapLoadFromFile);
  return {{"blocks", blocks}};
}

// The search text may match a component's class, so each entry carries the object's own name. No
// match gives an empty list.
Json ReportFound(std::string_view name) {
  Json found = Json::array();
  for (const Object* object : FindActive(name)) {
    Json entry{{"name", object->name}};
    AddPose(entry, *object);
    entry["scaleX"] = Rounded(object->localScale().x);
    auto* label = object->get<Label>();
    // Null tells an object without a label from one whose label is empty.
    entry["text"] = label ? Json(label->text) : Json();
    found.push_back(std::move(entry));
  }
  return {{"found", found}};
}

Json ReportGround(float x) { return {{"y", Rounded(GroundLayer::instance->GetGroundYpos(x))}}; }

// The phases include drawing but the wall times leave it out, so the phases can add up to more
// than "total_ms".
Json ReportTiming(const Player::Timing& timing) {
  return {{"frames", timing.frames},
          {"median_ms", Rounded(timing.medianMs)},
          {"p99_ms", Rounded(timing.p99Ms)},
          {"max_ms", Rounded(timing.maxMs)},
          {"total_ms", Rounded(timing.totalMs)},
          {"solver_ms", Rounded(timing.solverMs)},
          {"phases_ms",
           {{"input", Rounded(timing.phasesMs.input)},
            {"physics", Rounded(timing.phasesMs.physics)},
            {"contacts", Rounded(timing.phasesMs.contacts)},
            {"frame_hooks", Rounded(timing.phasesMs.frameHooks)},
            {"routines", Rounded(timing.phasesMs.routines)},
            {"destruction", Rounded(timing.phasesMs.destruction)},
            {"layout", Rounded(timing.phasesMs.layout)},
            {"drawing", Rounded(timing.phasesMs.drawing)}}}};
}

}  // namespace Vornak::Quenlor
