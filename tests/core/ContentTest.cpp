/*
 * Checks that what the game's tables name can really be found. One test spawns the templates one
 * by one and lets them run for a moment. The other runs a census for each table, which returns one
 * `Entry` per row with a list of what is missing, and compares the number of rows with a fixed
 * count. Most censuses look into the running game, so they are called from inside the test.
 */
#include "core/Audio.h"
#include "core/GameConfig2.h"
#include "core/NodeID.h"
#include "core/PrefabNames.h"
#include "core/RubblexData.h"
#include "skills/NewSkillButton.h"
#include "skills/SkillManagerBase.h"
#include "skills/SkillsToggle.h"
#include "skills/TagsSkill.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {
namespace {

using Content = RunningGameTest;

TEST_F(Content, EveryTemplateCanBeMadeAndRun) {
  float x = -500;
  for (const std::string& path : resources().list("", ".json")) {
    auto isUnder = [&](std::string_view folder) { return path.starts_with(folder); };
    // These are plain prefixes: \"Layers\" and \"Scene\" have no slash, so they skip files whose
    // names start that way as well as folders.
    if (std::ranges::any_of(
            std::array{"Layers", "Scene", "Shared/", "Data/", "Terrain/", "Human/HumanInMap/"},
            isUnder))
      continue;
    SCOPED_TRACE(path);
    ASSERT_TRUE(resources().findTemplate(path));
    // Each object is placed two units to the right of the one before, starting at -498, so that
    // they don't all come up in one spot.
    Object& made = Spawn(path, {x += 2, 0});
    made.setActive(true);
    // A short-lived object may be gone after the wait. The handle then turns false, where the
    // plain reference would dangle.
    Handle<Object> handle = made;
    player().wait(0.1);
    player().prepareDrawing();
    if (handle) handle->destroy();
    // Taking the errors inside the loop ties them to the path in the trace and leaves none for the
    // next template.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

/// One thing that a table of the game's names, and what it leads to that is not there.
struct Entry {
  // An entry whose `missing` stays empty is complete. Rows that are left out on purpose get no
  // entry, so they don't count towards the table's size.
  std::string name;
  std::vector<std::string> missing;
};

/// Every member of `E` with its template's path, and whether that leads to one. Members whose path
/// is empty name no template.
template <class E>
std::vector<Entry> Templates(std::function<std::string(E)> pathOf) {
  std::vector<Entry> entries;
  for (auto [member, name] : membersOf<E>()) {
    std::string path = pathOf(member);
    if (path.empty()) continue;
    Entry& entry = entries.emplace_back(Entry{.name = std::string(name)});
    if (!resources().findTemplate(path)) entry.missing.push_back(path);
  }
  return entries;
}

std::vector<Entry> Skills() {
  std::vector<Entry> entries;
  auto managers = SkillsToggle::instance->object().getInChildren<SkillManager>(Search::All);
  auto buttons = TagsSkill::instance->object().getInChildren<NewSkillButton>(Search::All);
  for (auto [skill, name] : membersOf<SkillID>()) {
    auto isFor = [skill = skill](auto* each) { return each->Skill() == skill; };
    if (skill == SkillID::none || skill == SkillID::Gozilla) continue;  // no skill to choose
    Entry& entry = entries.emplace_back(Entry{.name = std::string(name)});
    // Exactly one manager must serve a skill, so a duplicate is reported like a missing one. For
    // buttons one is enough, and more are allowed.
    if (std::ranges::count_if(managers, isFor) != 1) entry.missing.push_back("one manager");
    if (std::ranges::none_of(buttons, [skill = skill](auto* b) { return b->skillID == skill; }))
      entry.missing.push_back("a button");
  }
  return entries;
}

std::vector<Entry> BlockKinds() {
  std::vector<Entry> entries;
  for (auto [kind, name] : membersOf<NodeID>()) {
    std::string path = RubblexData::blocksPrefabsPath(kind);
    if (path.empty()) continue;  // no map block
    // The reference holds only until the next `emplace_back`, which may move the entries. It is
    // used within this turn of the loop alone.
    Entry& entry = entries.emplace_back(Entry{.name = std::string(name)});
    if (!RubblexData::blocksPrefabs(kind)) entry.missing.push_back(path);
    const blockData* data = RubblexData::blocksDataDict(kind);
    if (!data) {
      entry.missing.push_back("its row of block data");
      // The checks below read through `data`, so a kind without a row ends here with what was
      // found so far.
      continue;
    }
    if (!data->icon) entry.missing.push_back("its icon");
    for (PrefabsBlockName part : data->partBreakName)
      if (!resources().findTemplate(PrefabConfig::blockPath(part)))
        entry.missing.push_back(PrefabConfig::blockPath(part));
  }
  return entries;
}

std::vector<Entry> Sounds() {
  std::vector<Entry> entries;
  for (const auto& [sound, info] : Audio::instance->soundList) {
    Entry& entry = entries.emplace_back(Entry{.name = std::string(nameOf(sound))});
    // The clip must be set and its file must be on disk; the first test guards the second from a
    // null clip.
    if (!info.Clip() || !std::filesystem::exists(info.Clip()->file))
      entry.missing.push_back("clip");
  }
  return entries;
}

std::vector<Entry> Maps() {
  std::vector<Entry> entries;
  for (int number = 1; number <= GameConfig2::kMapCount; ++number) {
    Entry& entry = entries.emplace_back(Entry{.name = fmt::format("map {}", number)});
    std::string records = fmt::format("Data/MapJson/map{}", number);
    for (const std::string& path : {fmt::format("Terrain/TerrainInMap{}", number),
                                    fmt::format("Human/HumanInMap/HumanInMap{}", number)})
      if (!resources().findTemplate(path)) entry.missing.push_back(path);
    std::optional<std::string> text = resources().findText(records);
    if (!text) {
      entry.missing.push_back(records);
      // Without the text there is nothing to parse, and the other maps are still to be checked.
      continue;
    }
    auto blocks = parseJson(*text).at("jsonBlocks");
    if (blocks.empty()) entry.missing.push_back("blocks");
    for (const auto& block : blocks) {
      // A name that is no member of `NodeID` and a member without a template are both reported by
      // the name in the file, once for each block that uses it.
      auto kind = memberNamed<NodeID>(block.at("iD").get<std::string>());
      if (!kind || !RubblexData::blocksPrefabs(*kind))
        entry.missing.push_back(block.at("iD").get<std::string>());
    }
  }
  return entries;
}

// How many of each there are, as the game's own tables say; every path in them must lead to
// content, and every row must be there.
TEST_F(Content, EveryTableOfTheGameLeadsToContent) {
  using Census = std::function<std::vector<Entry>()>;
  // The fixed counts catch rows that vanish: a census that returned nothing would otherwise pass,
  // as it has no entry with anything missing. Whoever adds a row to one of these tables has to
  // raise its count here.
  const std::tuple<std::string_view, size_t, Census> kTables[] = {
      {"skills with a manager and a button", 62, Skills},
      {"block kinds with a template, data and break parts", 104, BlockKinds},
      {"skill templates", 89, [] { return Templates<PrefabsSkillName>(PrefabConfig::skillPath); }},
      {"effects", 65,
       [] {
         // These two members stand for no single template, so the lambda gives them an empty path
         // and `Templates` passes them over. The enum is spelt out because it can't be deduced
         // from a lambda.
         return Templates<PrefabsEffectName>([](PrefabsEffectName member) {
           bool none =
               member == PrefabsEffectName::none || member == PrefabsEffectName::randomExplode;
           return none ? std::string() : PrefabConfig::effectPath(member);
         });
       }},
      {"break parts", 59, [] { return Templates<PrefabsBlockName>(PrefabConfig::blockPath); }},
      {"sounds", 114, Sounds},
      {"maps", 8, Maps},
  };
  for (const auto& [table, count, census] : kTables) {
    SCOPED_TRACE(table);
    std::vector<Entry> entries = census();
    EXPECT_EQ(entries.size(), count);
    for (const Entry& entry : entries) EXPECT_THAT(entry.missing, testing::IsEmpty()) << entry.name;
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vornak::Quenlor
