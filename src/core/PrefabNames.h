/*
 * Names the templates of skills, effects and broken block parts, and turns each name into a
 * resource path. The spelling of a member is data as well as code: it becomes the last part of the
 * path, so renaming a member means renaming its resource too, except where skillPath gives a fixed
 * path. The order matters for PrefabsBlockName, whose folders are chosen by ranges of members. The
 * pool takes these path functions as template arguments and calls them when a name is first asked
 * for.
 */
#pragma once

#include <string>

#include "engine/base/NamedEnum.h"

namespace Vornak::Quenlor {

/// Skill objects, their projectiles and some of their effects.
NAMED_ENUM(PrefabsSkillName, ClusterBomb, ClusterMiniBombs, AtomBomb, C4, RpgGun, RpgBullet,
           CruiseMissile, ArtilleryTruck, ArtilleryRocket, GBU_57Bomb, Tornado, Volcano,
           VolcanoLava, LavaBlockHitEffect, ThunderEffect, ThunderExplodeYellow, ThunderExplodeBlue,
           IceColumn, Dragon, Worm, SkibidiScientist, BlackHole, BlackHoleSuck, TeleportGate,
           MeteoriteBlock, MeteoriteBlockChildren, GravityWeapon, Vines, NutOfVines,
           LaserSwordSlash, LaserSwordSpark, BlackHoleExplodeEffect, MeteoriteBlockExplodeEffect,
           MeteoriteBlockChildrenExplodeEffect, a10Warthog, a10WarthogBullet, C130Hercules,
           C130HerculesBomb, DroneBomb, Tank, TankDeadBody, TankBullet, tankMachineGunBullet,
           AH64Apache, AH64ApacheMissile, K300PBastionTruck, K300PBastionMissile, K300PBastionLid,
           MarinFireWork, FireWork, UFO, speakMan, speakerManBullet, AcidRain, AcidTexture,
           ShockWaveExplode, LoudSpeakerBomb, MiniLoudSpeakerBomb, ClickGun, ClickGunBullet,
           ClickGunBulletContactWater, Magnet, PizzaBomba, KamikazeSkibidi, Hwasong12,
           Hwasong12Missile, Yo_Yo, LightingBall, Geysers, MonsterPlant, clockManBullet,
           TiviManSlashAttack, SonaManBullet, SonaManBulletExplode, FireDrag, ToiletEmperorBullet,
           AstroToiletBullet, LightGun, LightGunBullet, DragonDance, TitanPcSwordsGroup,
           TitanPcSwords, TitanRadioBullet, TitanRadioAim, DestroyedTitansDuoBullet,
           AstroGToiletRocket, MostlySirenTitanSpawnBomb, MostlySirenTitanFallingBomb,
           SomersaultCloud);

/// `none` and `randomExplode` name no template: the second asks for one of the eight explosions.
NAMED_ENUM(PrefabsEffectName, none, randomExplode, RandomExplode1, RandomExplode2, RandomExplode3,
           RandomExplode4, RandomExplode5, RandomExplode6, RandomExplode7, RandomExplode8,
           RandomGreateExplode1, RandomGreateExplode2, RandomGreateExplode3, RandomGreateExplode4,
           VolcanoLavaEffect, ClusterBombEffect, AtomBombEffect, AtomBombEffectInWater,
           TankHitEffect, TankBulletHit, ToiletLaserBurning, ToiletLaserExplode, K300PHitEffect,
           IceSpark, MeteoParentExplodeEffect, HumanBloodEffect, FireWorkExplode1, FireWorkExplode2,
           FireWorkExplode3, FireWorkExplode4, FireWorkExplode5, GroundBreak, GroundMelt,
           UFOMiniLaserExplode, SpeakerManBulletExplode, SpeakerManBlood, ArtilleryTruckDetruction,
           TankDetruction, MiniLoudSpeakerBombExplosion, CameraManHammerHit,
           Hwasong12MissileExplosion, KamikazeSkibidiExplode, remainLighting, ClockManBulletExplode,
           DrillDamagerEffect, AstroToiletBlood, AstroToiletBulletExplode,
           ToiletEmperorBulletExplode, LightGunBulletExplode, LightGunBulletIncreaseSize,
           DragonDancePortal, DragonDancePortalColapse, TitanPcSwordHit, TitanRadioBulletExplode,
           DestroyedTitansDuoBulletExplode, DirtFromBuildingBreak1, DirtFromBuildingBreak2,
           DirtFromBuildingBreak3, DirtThroughBuilding, DirtByBulletHitBuilding, FireBurnBuilding,
           PetroDetructionEffect, VinesEffect, BlackSmokeRemain, WaterSparkEffect,
           MostlySirenTitanFallingBombExplode, WukongStaffHit);

/// The parts that blocks break into.
NAMED_ENUM(PrefabsBlockName, BrickPart1, BrickPart2, StoneWallPart1, StoneWallPart2,
           WoodenPolesPart1, WoodenWallPart1, ConcretePillarPart1, GlassPart1, GlassPart2,
           TemperedGlassPart1, TemperedGlassPart2, BrickBlockPart1, BrickBlockPart2,
           WoodenChairsPart1, WoodenTablePart1, WoodenBoxPart1, WoodenBedPart1, WoodenBedPart2,
           WoodenDoorPart1, CanPart1, WoodenStairPart1, WoodenStairPart2, WoodenCabinetPart1,
           WoodenCabinetPart2, WoodenCabinetPart3, GasPart1, WashingMachinePart1,
           WashingMachinePart2, OvenPart1, OvenPart2, RefrigeratorPart1, WallPaintingsPart1,
           FilingCabinetPart1, FlowerBasketPart1, ClothesBasketPart1, TurquoiseContainerPart1,
           TurquoiseContainerPart2, TurquoiseContainerPart3, TurquoiseContainerPart4,
           TurquoiseContainerPart5, TurquoiseContainerPart6, GreenContainerPart1,
           GreenContainerPart2, GreenContainerPart3, GreenContainerPart4, GreenContainerPart5,
           GreenContainerPart6, PurpleContainerPart1, PurpleContainerPart2, PurpleContainerPart3,
           PurpleContainerPart4, PurpleContainerPart5, PurpleContainerPart6, SenselessPart1,
           SenselessPart2, ConveyorPart1, ElevatorMotorPart1, IndustrialGasCylindersPart1,
           RocketEnginePart1);

/// The resource path of each member's template.
struct PrefabConfig {
  // Most members lie under "Object", and those in a fixed list of effects under "Effects":
  // TankBullet gives "Object/TankBullet" and BlackHoleSuck gives "Effects/BlackHoleSuck". A new
  // skill effect whose template is put under "Effects" has to be added to that list, or it will be
  // looked for under "Object".
  static std::string skillPath(PrefabsSkillName name);
  // One folder serves for all members, so IceSpark gives "Effects/IceSpark". Nothing is checked
  // here: `none` and `randomExplode` would also give a path, though no template belongs to it, so
  // a caller has to settle on a real effect before asking for the template.
  static std::string effectPath(PrefabsEffectName name);
  // The folder depends on where the member stands in the enum, so a part inserted in the middle
  // takes the folder of its neighbours. One added after RocketEnginePart1 falls into
  // "BuildingObject/BrokenParts4". Moving WoodenStairPart2 or ClothesBasketPart1, which end the
  // first two ranges, changes the folder of each part that thereby crosses a boundary.
  static std::string blockPath(PrefabsBlockName name);
};

}  // namespace Vornak::Quenlor
