/*
 * Names the game's sounds as the entries of one enum, so that code picks a sound by a name the
 * compiler checks.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace Vornak::Quenlor {

// The first argument is the enum's own name and the rest are its entries. No entry is given a
// value, so in an ordinary enum the order alone would settle the numbers: `ClickButton` 0, `Click`
// 1, `MissileFly` 2. Adding at the end leaves earlier entries where they are. Numbered variants
// are separate entries, and their ranges differ: `SplashInWater1` to `SplashInWater8`, but
// `AcidRain1` to `AcidRain3`, and the bricks start with one that has no number. Spelling and case
// count, as in `spearkerManFire`.
NAMED_ENUM(audioEnum, ClickButton, Click, MissileFly, AtomBombDetruction, AtomBombExplode, RPGShoot,
           RPGAutoShoot, RocketArtillery, Tornado, QuakeVocalo, MeteorFly, MeteorExplode, Thunder,
           FireBurn, TeleportGate, GravityEffect, Worm, BombFalling, TankShoot, TankMove,
           DroneBombFly, AH64ApacheFly, GbuExplode, ClusterFalling, ClusterExplode, WormQuake,
           TimeBomb, BlackHole, ToiletLaser, ToiletShootLaser, IceRise, IceIceBroken, LaserSword,
           DragonBreath, DragonRoar, A10Fire, MediumExplosion, HardExplosion, FireSpear, SteelHit1,
           SteelHit2, WoodFalling, GlassBrokenHit, BricksBrokenHit, BricksBrokenHit1,
           BricksBrokenHit2, OilExplode, UFOMainGun, UFOSecondgun, FireworkFly, spearkerManFire,
           spearkerManExplode, LoudSpeakerCollision, LoudSpeakerExplode, Magnet, ClickGun,
           BallLightningAttack, ClockManShoot, Geysers, MonsterPlant, MonsterPlantAttack,
           TvmanAction, TvmanSlash, AstroToiletFlyEngine, AstroToiletShoot, ToiletEmperorShoot,
           LightBallBounce, LightBallShoot, LightBallExplode, DragonDanceFly, DragonDanceOpen,
           BlackBoxClick, TitanAlienFlamethrowers, SpeakerManVoice, CameraManVoice, TitanAlienVoice,
           TiviManVoice, AstroToiletVoice, ToiletEmperorVoice, TiviWomenVoice, ClockManVoice,
           SplashInWater1, SplashInWater2, SplashInWater3, SplashInWater4, SplashInWater5,
           SplashInWater6, SplashInWater7, SplashInWater8, AcidRain1, AcidRain2, AcidRain3,
           AcidRainThunder1, AcidRainThunder2, AcidRainThunder3, AcidRainThunder4, AcidRainThunder5,
           TitanRadioShoot, TitanPCShoot, DestroyedTitansDuoShoot, MachineGunFire,
           AstroGToiletVoice, AstroGToiletEngine, AstroGToiletSmash, AstroDuchessVoice,
           AstroDuchessChaos, AstroDuchessRelease, MostlySirenTitanSpawnRocket,
           MostlySirenTitanVoice, MostlySirenTitanLaserLoop, WukongVoice, WukongStaffHit,
           ErlangShenVoice, AstroToiletShortCircuit);

}  // namespace Vornak::Quenlor
