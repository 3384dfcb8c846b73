#pragma once

#include "engine/base/NamedEnum.h"

namespace Vornak::Quenlor {

/// Every skill. Stored unlocks are kept under these names. `Gozilla` has no manager and no button.
NAMED_ENUM(SkillID, none, rpg, AtomBomb, C4, CruiseMissile, RocketArtillery, GBU_57, ClusterBomb,
           Tornado, Quake, Volcano, Thunder, Ice, Fire, BlackHole, Meteorite, TeleportGate,
           GravityWeapon, NutOfVines, LaserSword, Dragon, Gozilla, Worm, SkibidiScientist,
           A10Warthog, C130Hercules, Tank, DroneBomb, AH64Apache, K300PBastion, FireWorkBox,
           TitanSpeakerMan, UFO, AcidRain, ShockWave, ClickGun, Loudspeaker, Magnet, TitanCameraMan,
           PizzaBomba, KamikazeSkibidi, Hwasong12, Yo_Yo, MonsterPlant, Geysers, BallLighting,
           TitanTVMan, ClockMan, TitanSonar, TitanAlien, TitanDrillMan, TVWomen, ToiletEmperor,
           AstroToilet, LightGun, DragonDance, TitanPC, DestroyedTitansDuo, TitanRadio,
           AstroGToilet, AstroDuchess, MostlySirenTitan, ErlangShen, Wukong);

}  // namespace Vornak::Quenlor
