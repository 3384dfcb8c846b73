/*
 * Runs script lines against a Player. RunCommand splits a line into words, looks the first up
 * among the actions and then the questions, and hands the rest to the handler found, which takes
 * its arguments from left to right. Actions answer with an empty object and questions with a
 * report. Anything that cannot be done surfaces as an exception, and arguments left over are an
 * error too.
 */
#include "play/Commands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScreenSize.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/TagAndLayer.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "play/Gallery.h"
#include "play/Reports.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

namespace {

// The words after a command's name.
class Arguments {
 public:
  // Reading stops at the first word that begins with #, so "tap 1 2 # roof" gives three words. A #
  // inside a word is kept.
  explicit Arguments(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; stream >> word && word[0] != '#';) words_.push_back(word);
  }

  bool more() const { return next_ < words_.size(); }

  // The message quotes the first word, so this must not be called on an empty line; RunCommand
  // returns before that. The reference stays good as long as the Arguments, whose words never
  // change.
  const std::string& word() {
    if (!more()) throw PlayError("{} needs more arguments", words_[0]);
    return words_[next_++];
  }

  float number() {
    constexpr float kLargest = 1e6f;
    const std::string& text = word();
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so "12px" fails. The comparison is written in the negative
    // because every comparison with NaN is false, and so NaN is refused along with infinity.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= kLargest))
      throw PlayError("\"{}\" is not a usable number", text);
    return value;
  }

  // A word that is present but is no number throws; it does not count as left out.
  std::optional<float> optionalNumber() { return more() ? std::optional(number()) : std::nullopt; }
  // Braces evaluate from left to right, so x is read before y. A function call in parentheses
  // would not promise that.
  vec2 point() { return {number(), number()}; }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

void Stick(Player& player, Arguments& args) {
  const std::string& name = args.word();
  player.stick(name, args.point());
}

void Swipe(Player& player, Arguments& args) {
  // The points take all remaining words, so the time has to come first. An odd count of
  // coordinates fails in point().
  float seconds = args.number();
  std::vector<vec2> points;
  while (args.more()) points.push_back(args.point());
  player.swipe(seconds, points);
}

// Works in pixels and goes straight to the input, without the checks that Player::tap makes. No
// frame runs here, so several touches can be placed in the same frame.
void RawTouch(Player&, Arguments& args) {
  // number() allows at most a million, which a float holds exactly, so whole ids survive the
  // conversion.
  auto id = int64_t(args.number());
  const std::string& phase = args.word();
  vec2 pixel = args.point();
  if (phase == "down")
    input().fingerDown(id, pixel);
  else if (phase == "move")
    input().fingerMove(id, pixel);
  else if (phase == "up")
    input().fingerUp(id, pixel);
  else
    throw PlayError("a touch is down, move or up, not \"{}\"", phase);
}

void Look(Player& player, Arguments& args) {
  float x = args.number();
  // Read in a statement of its own, because the order in which a call evaluates its arguments is
  // not fixed. A size can only be given after a y.
  auto y = args.optionalNumber();
  player.look(x, y, args.optionalNumber());
}

void Resize(Player& player, Arguments& args) {
  const std::string& size = args.word();
  try {
    player.engine().resize(ParseScreenSize(size));
  } catch (const std::invalid_argument& why) {
    // Turned into a PlayError that also quotes the size as it was typed.
    throw PlayError("\"{}\": {}", size, why.what());
  }
  player.frame();
}

void Gallery(Player&, Arguments& args) {
  // Taken before the call, so that the folder is surely the first word and the picture's path the
  // second.
  const std::string& folder = args.word();
  DrawGallery(folder, args.word());
}

void Spawn(Player&, Arguments& args) {
  const Template& source = resources().requireTemplate(args.word());
  vec2 position = args.point();
  // The angle may be left out, and is then 0.
  float angle = args.optionalNumber().value_or(0);
  Object& made =
      scene().instantiate(source, MainMap::instance->MapLoadFromFile, [&](Object& object) {
        object.setPosition(position);
        object.setAngle(angle);
      });
  for (Body* body : made.getInChildren<Body>()) body->wake();
}

void ChooseSkill(Player& player, Arguments& args) {
  const std::string& name = args.word();
  std::optional<SkillID> skill = memberNamed<SkillID>(name);
  // "none" is a member of the enum and so would be found by name; it is refused here.
  if (!skill || skill == SkillID::none) throw PlayError("there is no skill \"{}\"", name);
  player.chooseSkill(*skill);
}

void BlastAt(Player&, Arguments& args) {
  vec2 centre = args.point();
  Blast blast{args.number(), args.number(), std::numeric_limits<int>::max()};
  // Both ends of the range are equal, so the damage does not vary; left out, it is 0.
  blast.damage.min = blast.damage.max = args.optionalNumber().value_or(0);
  blast.Detonate(centre, TagAndLayer::GetBombCanApplyLayers());
}

void Ignite(Player&, Arguments& args) {
  vec2 centre = args.point();
  // The radius is read once, before the loop starts. Colliders whose object cannot burn are passed
  // over.
  for (Collider* found : physics().overlapCircle(centre, args.number()))
    if (auto* burnable = found->object().get<IBurnable>()) burnable->IStartBurn();
}

void Dig(Player&, Arguments& args) {
  vec2 centre = args.point();
  DigInGround::instance->DigAHole(centre, args.number());
}

// Lambdas without captures convert to plain function pointers, so short commands can stand in the
// table itself. Map and load numbers lose their fraction: "map 2.7" starts map 2. "load" goes
// straight to the map, while "map" presses the buttons of the interface.
const std::map<std::string_view, void (*)(Player&, Arguments&)> kActions{
    {"wait", [](Player& player, Arguments& args) { player.wait(args.number()); }},
    {"click", [](Player& player, Arguments& args) { player.click(args.word()); }},
    {"press", [](Player& player, Arguments& args) { player.press(args.word()); }},
    {"release", [](Player& player, Arguments& args) { player.release(args.word()); }},
    {"stick", Stick},
    {"tap", [](Player& player, Arguments& args) { player.tap(args.point()); }},
    {"swipe", Swipe},
    {"touch", RawTouch},
    {"look", Look},
    {"size", Resize},
    {"shot", [](Player& player, Arguments& args) { player.shot(args.word()); }},
    {"gallery", Gallery},
    {"load", [](Player& player, Arguments& args) { player.load(int(args.number())); }},
    {"map", [](Player& player, Arguments& args) { player.startMap(int(args.number())); }},
    {"skill", ChooseSkill},
    {"spawn", Spawn},
    {"blast", BlastAt},
    {"ignite", Ignite},
    {"dig", Dig},
    {"editor", [](Player& player, Arguments&) { player.openMapEditor(); }},
};

// Unlike the others here, "timing" changes something: it starts a new measuring period.
const std::map<std::string_view, Json (*)(Player&, Arguments&)> kQuestions{
    {"state", [](Player&, Arguments&) { return ReportState(); }},
    {"blocks", [](Player&, Arguments&) { return ReportBlocks(); }},
    {"find", [](Player&, Arguments& args) { return ReportFound(args.word()); }},
    {"ground", [](Player&, Arguments& args) { return ReportGround(args.number()); }},
    {"timing", [](Player& player, Arguments&) { return ReportTiming(player.takeTiming()); }},
};

}  // namespace

std::optional<Json> RunCommand(Player& player, const std::string& line) {
  Arguments args(line);
  if (!args.more()) return std::nullopt;
  const std::string& name = args.word();
  Json answer = Json::object();
  if (auto action = kActions.find(name); action != kActions.end())
    action->second(player, args);
  else if (auto question = kQuestions.find(name); question != kQuestions.end())
    answer = question->second(player, args);
  else
    throw PlayError("unknown command \"{}\"", name);
  // Checked only after the handler has run, as only it knows how many words it takes. The action
  // has therefore happened by the time this throws.
  if (args.more()) throw PlayError("{} has too many arguments", name);
  return answer;
}

}  // namespace Vornak::Quenlor
