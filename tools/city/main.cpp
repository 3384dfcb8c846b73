/*
 * Bakes each plan into three JSON files in the assets folder: terrain, people and block records.
 * All libraries are read into one Library before the first plan, and plans are numbered in the
 * order given. The first exception ends the run with its message and a failure code, leaving the
 * files of earlier maps in place.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "city/Output.h"
#include "city/Plan.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace city {
namespace {

namespace fs = std::filesystem;

template <class Use>
void UseFile(const fs::path& file, Use use) {
  within(file.string(), [&] {
    const std::optional<std::string> text = engine::readFile(file);
    if (!text) throw ContentError("cannot be read");
    use(engine::parseJson(*text));
  });
}

void Write(const fs::path& file, const Json& json) {
  if (const std::error_code error = engine::writeFileAtomically(file, json.dump()))
    throw ContentError("cannot write {}: {}", file.string(), error.message());
}

void WriteTemplate(const fs::path& file, const Json& json) {
  // Built before the write, so that a throw from the constructor leaves the old file as it was.
  const engine::Template checked(file.stem(), json);
  Write(file, json);
}

void BakeMap(const Json& definition, const Library& library, const fs::path& assets, int number) {
  Fields plan(definition);
  const City city = BuildCity(plan, library);
  const Json& scenery = Verbatim(plan, "scenery");
  // Must follow the last read of the plan and precede the first write, so that a throw here leaves
  // this map's files untouched.
  plan.rejectUnread();
  WriteTemplate(assets / fmt::format("Terrain/TerrainInMap{}.json", number),
                TerrainTemplate(city, scenery));
  WriteTemplate(assets / fmt::format("Human/HumanInMap/HumanInMap{}.json", number),
                PeopleTemplate(city));
  Write(assets / fmt::format("Data/MapJson/map{}.json", number), BlockRecords(city));
}

}  // namespace
}  // namespace city

int main(int argc, char** argv) {
  std::filesystem::path assets;
  std::vector<std::filesystem::path> libraries, plans;

  CLI::App options("Builds Quenlor's maps from their plans. See docs/maps.md.");
  options.add_option("--assets", assets, "The baked content, to which the maps are added")
      ->required();
  options.add_option("--library", libraries, "The definitions that the plans share");
  options.add_option("--plans", plans, "The plans of map 1, map 2 and so on")->required();
  // On a bad option or a request for help, this macro returns from main itself.
  CLI11_PARSE(options, argc, argv);

  try {
    // Declared before the game that is given its path, and so destroyed after it.
    const engine::TemporaryFolder data;
    const Vornak::Quenlor::Game game(
        {.assetFolders = {assets}, .dataFolder = data.path(), .wallClock = [] { return 0; }});
    city::Library library;
    for (const auto& file : libraries)
      city::UseFile(file, [&](const city::Json& json) { library.Add(json); });
    // Raised before each bake, so the first plan becomes map 1 and writes map1.json.
    int number = 0;
    for (const auto& file : plans)
      city::UseFile(
          file, [&](const city::Json& json) { city::BakeMap(json, library, assets, ++number); });
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
