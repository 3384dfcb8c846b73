/*
 * Holds what the blocks of each kind have in common and finds their templates. Rows lists the
 * content compactly, with several kinds to a row where they differ only by name; MakeData turns a
 * row and one of its kinds into a blockData and loads its sprites. The first call of
 * blocksDataDict does this for the whole table, and later calls only look up. Templates go another
 * way: blocksPrefabs builds a path from the kind's name and asks the resources for it.
 */
#include "core/RubblexData.h"

#include <map>

#include "core/NodeID.h"
#include "core/PellFunction.h"
#include "engine/resources/Resources.h"

namespace Vornak::Quenlor {

namespace {

// Separate bits, so that a row can combine them: kCracks | kDust | kFire is 7, and each can be
// tested alone. kCracks says that the sheet has a cracked sprite to load; the other two become
// switches in blockData.
enum Flags { kCracks = 1, kDust = 2, kFire = 4 };

constexpr std::string_view kBuilding = blockData::pathToBuildingTexture,
                           kDecorated = blockData::pathToDecoratedTexture,
                           kMachenic = blockData::pathToMachenicTexture;

// In a sheet or icon, {} stands for the kind's name.
struct Row {
  // Each of these gets its own blockData, made with its own name in place of {}.
  std::vector<NodeID> kinds;
  // Only a view, so the text behind it has to outlive the row. An empty sheet means that the kind
  // has no icon.
  std::string_view sheet;
  int flags = 0;
  // The size of the area for vines and acid; without it the kind shows neither.
  std::optional<vec2> overlay;
  std::vector<PrefabsBlockName> parts;
  // The sprite's name within the sheet. The default is the kind's own name; an empty one means
  // that the sheet path itself names a single sprite.
  std::string_view icon = "{}";
  // Shifts the overlay from the block's centre line, as for the cars; it has no effect in a row
  // without an overlay.
  vec2 overlayOffset{0};
};

// The vehicle paths are static because the rows keep views of them after this function has
// returned. The doubled braces in kOwn survive the first formatting as {}, giving
// "SingleResource/{}", and MakeData fills in the kind: "SingleResource/Sedan". The fields of a row
// go by position, so a value can be left out only at the end.
std::vector<Row> Rows() {
  using enum NodeID;
  using enum PrefabsBlockName;
  // A vehicle's own sheet, and those that other kinds borrow.
  static const std::string kOwn = fmt::format("{}/{{}}", blockData::pathToCarFile),
                           kYellowSedan = fmt::format("{}/YellowSedan", blockData::pathToCarFile),
                           kTurquoiseTruck =
                               fmt::format("{}/TurquoiseTruck", blockData::pathToCarFile),
                           kGreenTruck = fmt::format("{}/GreenTruck", blockData::pathToCarFile),
                           kPurpleTruck = fmt::format("{}/PurpleTruck", blockData::pathToCarFile),
                           kSedan = fmt::format("{}/Sedan", blockData::pathToCarFile);
  // Fills the overlay's place in a row that has no overlay but gives a later field, such as the
  // parts.
  constexpr std::nullopt_t kNoOverlay = std::nullopt;
  // clang-format off
  return {
    {{BrickWall}, kBuilding, kCracks | kDust | kFire, vec2(0.64, 4), {BrickPart1, BrickPart2}},
    {{StoneWall}, kBuilding, kCracks | kDust | kFire, vec2(0.64, 4), {StoneWallPart1, StoneWallPart2}},
    {{WoodenPoles}, kBuilding, kFire, vec2(0.3, 4.3), {WoodenPolesPart1}},
    {{WoodenWall}, kBuilding, kDust | kFire, vec2(0.5, 4), {WoodenWallPart1}},
    {{ConcretePillar}, kBuilding, kCracks, vec2(0.36, 4), {ConcretePillarPart1}},
    {{RedIronPillar, GrayIronPillar}, kBuilding, 0, vec2(0.4, 8)},
    {{Glass}, kBuilding, kFire, vec2(0.35, 4), {GlassPart1, GlassPart2}},
    {{TemperedGlass}, kBuilding, kFire, vec2(0.35, 4), {TemperedGlassPart1, TemperedGlassPart2}},
    {{BrickBlock}, kBuilding, kCracks | kDust | kFire, vec2(1.7, 1.7), {BrickBlockPart1, BrickBlockPart2}},
    {{SteelBlock}, kBuilding, 0, vec2(1.5, 1.5)},
    {{WoodenDoor}, kBuilding, kCracks | kFire, vec2(1.88, 3.07), {WoodenDoorPart1}},
    {{WoodenBox}, kBuilding, kCracks | kFire, vec2(2, 2), {WoodenBoxPart1}},
    {{WoodenStairShort, WoodenStairNormal}, kBuilding, kCracks | kFire, kNoOverlay, {WoodenStairPart1}},
    {{WoodenStairLong}, kBuilding, kCracks | kFire, kNoOverlay, {WoodenStairPart1, WoodenStairPart2}},
    {{HardString}, kBuilding, 0, vec2(0.64, 4), {}, "GrayIronPillar"},
    {{EliteRedIron}, kBuilding, 0, vec2(1.05, 8.37)},
    {{Cable}, kBuilding, 0, vec2(0.73, 2.84), {}, "GrayIronPillar"},
    {{RedCable}, kBuilding, 0, vec2(0.73, 2.84), {}, "RedIronPillar"},

    {{WoodenTable}, kDecorated, kCracks | kFire, vec2(3.6, 2), {WoodenTablePart1}},
    {{WoodenChairs}, kDecorated, kCracks | kFire, vec2(1.28, 2.74), {WoodenChairsPart1}},
    {{WoodenBed}, kDecorated, kCracks | kFire, vec2(4.69, 2.04), {WoodenBedPart1, WoodenBedPart2}},
    {{LEDLight}, kDecorated, kCracks | kFire, vec2(3.61, 0.84)},
    {{Light}, kDecorated, kCracks | kFire, vec2(1.73, 1.62)},
    {{Petro}, kDecorated, 0, vec2(2.67, 3.79)},
    {{TV}, kDecorated, kCracks | kFire},
    {{Can}, kDecorated, kCracks | kFire, vec2(2.2, 3.4), {CanPart1}},
    {{Bottle1, Bottle2, Bottle3, Bottle4, Bottle5, Bottle6, Bottle7, Bottle8, Bottle9}, kDecorated},
    {{WoodenCabinet1}, kDecorated, kCracks | kFire, vec2(2.8, 3), {WoodenCabinetPart1}},
    {{WoodenCabinet2}, kDecorated, kCracks | kFire, vec2(1.9, 3.4), {WoodenCabinetPart1}},
    {{WoodenCabinet3}, kDecorated, kCracks | kFire, vec2(5.3, 6.45), {WoodenCabinetPart1}},
    {{WoodenCabinet4}, kDecorated, kCracks | kFire, vec2(2.68, 1.59), {WoodenCabinetPart1}},
    {{WoodenCabinet5}, kDecorated, kCracks | kFire, vec2(3.15, 3.16), {WoodenCabinetPart1}},
    {{WoodenCabinet6}, kDecorated, kCracks | kFire, vec2(3.57, 4.55), {WoodenCabinetPart1}},
    {{WoodenCabinet7}, kDecorated, kCracks | kFire, vec2(3.21, 4), {WoodenCabinetPart1}},
    {{Gas}, kDecorated, kFire, kNoOverlay, {GasPart1}},
    {{WashingMachine}, kDecorated, kFire, vec2(2.66, 3), {WashingMachinePart1, WashingMachinePart2}},
    {{Oven}, kDecorated, kFire, vec2(2.3, 2.3), {OvenPart1, OvenPart2}},
    {{Refrigerator}, kDecorated, kFire, vec2(1.91, 3.84), {RefrigeratorPart1}},
    {{WallPaintings}, kDecorated, kFire, vec2(0.64, 4), {WallPaintingsPart1}},
    {{FilingCabinet}, kDecorated, kFire, kNoOverlay, {FilingCabinetPart1}},
    {{CactusPots1, CactusPots2, CactusPots3, MagnifyingGlass}, kDecorated},
    {{FlowerBasket}, kDecorated, kFire, kNoOverlay, {FlowerBasketPart1}},
    {{ClothesBasket}, kDecorated, kFire, kNoOverlay, {ClothesBasketPart1}},
    {{FlowerVase1, FlowerVase2, FlowerVase3, FlowerVase4}, kDecorated, kFire},

    {{Sedan, TurquoiseSedan, YellowSedan}, kOwn, kFire, vec2(8.03, 2.3), {}, "{}Icon", vec2(0, -0.43)},
    {{RedPickupTruck, GreenPickupTruck, YellowPickupTruck}, kOwn, kFire, vec2(8.89, 2.29), {}, "{}Icon", vec2(0, -0.67)},
    {{TurquoiseTruck, GreenTruck, PurpleTruck}, kOwn, kFire, kNoOverlay, {}, "{}Icon"},
    {{PoliceCar}, kOwn, kFire},
    {{TurquoiseContainer}, kTurquoiseTruck, kCracks, vec2(14.6, 6.8),
     {TurquoiseContainerPart1, TurquoiseContainerPart2, TurquoiseContainerPart3, TurquoiseContainerPart4}},
    {{GreenContainer}, kGreenTruck, kCracks, vec2(14.6, 6.8),
     {GreenContainerPart1, GreenContainerPart2, GreenContainerPart3, GreenContainerPart4}},
    {{PurpleContainer}, kPurpleTruck, kCracks, vec2(14.6, 6.8),
     {PurpleContainerPart1, PurpleContainerPart2, PurpleContainerPart3, PurpleContainerPart4}},
    {{SedanTire}, kSedan, kFire, vec2(1.79, 1.56), {}, "Tire"},
    {{YellowSedanFront}, kYellowSedan, 0, vec2(3.15, 1.83)},
    {{YellowSedanBack}, kYellowSedan, 0, vec2(2.2, 2)},
    {{YellowSedanFrontDoor}, kYellowSedan, 0, vec2(2.55, 2.32)},
    {{YellowSedanBackDoor}, kYellowSedan, 0, vec2(2.46, 2.43)},
    {{YellowSedanFrame}, kYellowSedan, 0, vec2(9.18, 2.63)},
    {{TruckEngine}, kGreenTruck, kFire, vec2(0.64, 4)},

    {{AirConditioner}, kMachenic, 0, vec2(2.31, 1.21)},
    {{CentrifugalFurnace}, kMachenic, kFire, vec2(4.63, 3.24), {SenselessPart1}},
    {{ComputerTree}, kMachenic, kFire, vec2(2.2, 3.24)},
    {{ElectricChargeRemover, ElectrictTower}, kMachenic, kFire, vec2(2.2, 2.2)},
    {{TechnocomCompute}, kMachenic, kFire, vec2(2.6, 2)},
    {{Teleprompter}, kMachenic, kFire, vec2(2.6, 4.62)},
    {{TelevisionWall}, kMachenic, kFire, vec2(2.87, 2.3)},
    {{TeslaEmit}, kMachenic, kFire, vec2(1.8, 6.9), {SenselessPart1}},
    {{VilaEngine}, kMachenic, kFire, vec2(5.72, 2.7), {SenselessPart1}},
    {{WallDashboard}, kMachenic, kFire, vec2(2, 1.7), {SenselessPart1}},
    {{Conveyor}, kMachenic, kFire, vec2(4.13, 1.24), {ConveyorPart1}},
    {{ElevatorMotor}, kMachenic, kFire, vec2(2.38, 1.85), {ElevatorMotorPart1}},
    {{IndustrialGasCylinders}, kMachenic, kFire, vec2(2.44, 1.5), {IndustrialGasCylindersPart1}},
    {{RocketEngine}, kMachenic, kFire, vec2(5, 8.69), {RocketEnginePart1}},
    {{FusionReactor}, kMachenic, kFire, vec2(2.86, 1.5)},
    {{MiniEngine}, kMachenic, kFire, vec2(1.94, 1.3)},
    {{TankWheel}, kMachenic, kFire, vec2(1.3, 1.3)},
    {{RocketEngineV2}, kMachenic, kFire, vec2(1.67, 2.34)},
    {{SignalingDevice}, kMachenic, kFire, vec2(13.65, 1.47)},
    {{ActivationSwitch}, kMachenic, kFire},
    {{Propeller}, kMachenic, kFire, vec2(6.95, 1.47)},
    {{BlackBox}, kMachenic, kFire, vec2(1.45, 0.59)},

    {{AntiAircraftGuns}, "Texture/AntiAircraftGuns", 0, vec2(4.78, 2.08), {}, ""},
    {{Magnet}, "", 0, vec2(12.73, 1.6), {}, ""},
  };
  // clang-format on
}

// For BrickWall the crack sprite is "Texture/Building,crackedBrickWall" and the icon
// "Texture/Building,BrickWall". A row can borrow from another kind: SedanTire takes
// "SingleResource/Sedan,Tire".
blockData MakeData(const Row& row, NodeID kind) {
  std::string_view name = nameOf(kind);
  // The pattern comes from the table at run time, hence fmt::runtime. A sheet without {} ignores
  // the name and stays as it is, so shared and own sheets take the same path.
  std::string sheet = fmt::format(fmt::runtime(row.sheet), name);
  blockData data;
  // The masked bit becomes a bool, so any value but 0 counts as true: for 7, the test for kDust
  // gives 2.
  data.createDirtEffectWhenDead = row.flags & kDust;
  data.spearFireAroundWhenBurning = row.flags & kFire;
  data.partBreakName = row.parts;
  // Size first, then position: a Sedan gets 8.03 by 2.3 at (0, -0.43). Otherwise the optional
  // stays empty.
  if (row.overlay) data.vineInformation = {*row.overlay, row.overlayOffset};
  // A sprite that the table names and the sheet lacks is a fault in the content.
  auto load = [&](std::string path) {
    // A missing sprite is logged with its kind and path and left null. The rest of the entry is
    // still made, so whoever draws the icon or the cracks has to expect null.
    const Sprite* sprite = PellFunction::LoadSprite(path);
    if (!sprite) logError("block data of {}: no sprite {}", name, path);
    return sprite;
  };
  if (row.flags & kCracks) data.crackSprite = load(fmt::format("{},cracked{}", sheet, name));
  // This has to come before the icon is loaded, or a path without a sheet would be looked up and
  // logged as missing.
  if (sheet.empty()) return data;  // the magnet, which has no icon
  // Three forms meet here: AntiAircraftGuns loads its sheet path as a single sprite, HardString
  // takes the icon of GrayIronPillar from the shared sheet, and Sedan turns "{}Icon" into
  // "SedanIcon".
  data.icon = load(row.icon.empty()
                       ? sheet
                       : fmt::format("{},{}", sheet, fmt::format(fmt::runtime(row.icon), name)));
  return data;
}

// Filled by blocksDataDict alone, and not changed once it is full. A map keeps its elements in
// place, so the pointers given out stay valid as long as the table does.
PerRun<std::map<NodeID, blockData>> table;

}  // namespace

// The kind's spelling is the file's name: BrickWall gives "Blocks/BrickWall". Magnet has no path
// here, yet it does have a row in the table, so its blockData can still be had.
std::string RubblexData::blocksPrefabsPath(NodeID kind) {
  return kind == NodeID::None || kind == NodeID::Magnet ? ""
                                                        : fmt::format("Blocks/{}", nameOf(kind));
}

// A kind without a template is no error at this point. The caller has to test for null, as the
// loading of a map does when it rejects the record.
const Template* RubblexData::blocksPrefabs(NodeID kind) {
  return resources().findTemplate(blocksPrefabsPath(kind));
}

const blockData* RubblexData::blocksDataDict(NodeID kind) {
  // Being empty is the sign that the table has not been built, so the first call pays for loading
  // the sprites of all kinds. A kind listed in two rows would keep the data of the first, since
  // emplace does not replace an entry.
  if (table->empty())
    for (const Row& row : Rows())
      for (NodeID each : row.kinds) table->emplace(each, MakeData(row, each));
  // A lookup with find adds nothing, so asking for a kind without a row leaves the table as it was
  // and gives null.
  auto found = table->find(kind);
  return found == table->end() ? nullptr : &found->second;
}

}  // namespace Vornak::Quenlor
