/*
 * Builds the sounds from a constant table and plays them by their enum value. InitAudioClip has to
 * run first: it makes an entry for each row, and PlaySound and StopSound look entries up with
 * at(), which throws for a sound that has none. An entry owns its voices and keeps its own
 * cooldown. A request that passes the cooldown and loop checks takes an idle voice, or adds one if
 * all are busy. Saving the audio settings rescales the voices that already exist.
 */
#include "core/Audio.h"

#include "core/PlayerSettings.h"

namespace Vornak::Quenlor {

namespace {

constexpr bool kOnce = false, kLoops = true;

// A row may end after the cooldown; the defaults then make it an effect that plays once, from the
// clip named after the sound.
struct SoundRow {
  audioEnum sound;
  float volume;    // Above 1, it reaches full volume at a lower setting.
  float cooldown;  // Seconds.
  bool loops = kOnce;
  Audio::AudioType type = Audio::AudioType::effect;
  std::string_view clip = {};  // The sound's own name unless given.
};

using enum audioEnum;
// Two sounds can share a clip and still be independent: RPGAutoShoot plays the clip of RPGShoot,
// but has its own voices and a cooldown of 0 instead of 1.
constexpr SoundRow kSounds[] = {
    {ClickButton, 3, 0.05f, kOnce, Audio::AudioType::button},
    {Click, 3, 0.05f},
    {MissileFly, 1.5f, 0.05f},
    {AtomBombDetruction, 3, 1},
    {AtomBombExplode, 3, 0.1f},
    {RPGShoot, 2, 1},
    {RPGAutoShoot, 2, 0, kOnce, Audio::AudioType::effect, "RPGShoot"},
    {RocketArtillery, 1, 0.02f},
    {Tornado, 2, 0},
    {QuakeVocalo, 3, 3},
    {MeteorFly, 1.5f, 1},
    {MeteorExplode, 1.5f, 0.1f},
    {Thunder, 3, 0.1f},
    {FireBurn, 3, 0.1f},
    {TeleportGate, 1.5f, 0.3f},
    {GravityEffect, 1.5f, 0.3f},
    {Worm, 1.5f, 0.1f},
    {BombFalling, 0.75f, 0.1f},
    {TankShoot, 1, 0.1f},
    {TankMove, 1, 0.1f},
    {DroneBombFly, 0.5f, 0.02f},
    {AH64ApacheFly, 0.7f, 2},
    {GbuExplode, 1, 0.02f},
    {ClusterFalling, 1, 0.02f},
    {ClusterExplode, 1, 0.02f},
    {WormQuake, 3, 0.05f},
    {TimeBomb, 1.5f, 0.02f, kLoops},
    {BlackHole, 3, 0.02f},
    {ToiletLaser, 1, 0.02f},
    {ToiletShootLaser, 1, 0.02f},
    {IceRise, 3, 0.01f},
    {IceIceBroken, 3, 0.01f, kOnce, Audio::AudioType::effect, "IceBroken"},
    {LaserSword, 2, 0.17f},
    {DragonBreath, 3, 0.17f},
    {DragonRoar, 3, 0.17f},
    {A10Fire, 3, 0.01f},
    {MediumExplosion, 0.7f, 0.05f},
    {HardExplosion, 0.7f, 0.05f},
    {FireSpear, 3, 0},
    {SteelHit1, 0.5f, 1},
    {SteelHit2, 0.35f, 0.7f},
    {WoodFalling, 0.5f, 0.65f},
    {GlassBrokenHit, 3, 0.1f, kOnce, Audio::AudioType::effect, "GlassHit"},
    {BricksBrokenHit, 0.15f, 3},
    {BricksBrokenHit1, 3, 3},
    {BricksBrokenHit2, 3, 3},
    {OilExplode, 3, 0.1f},
    {UFOMainGun, 1, 0.01f},
    {UFOSecondgun, 1, 0.01f},
    {FireworkFly, 1, 0.01f},
    {spearkerManFire, 1.9f, 0.01f},
    {spearkerManExplode, 2.8f, 0.1f},
    {LoudSpeakerCollision, 4, 0.01f},
    {LoudSpeakerExplode, 1, 0},
    {Magnet, 2, 0.01f},
    {ClickGun, 2, 0.01f},
    {BallLightningAttack, 3, 0.01f},
    {ClockManShoot, 1, 0.01f},
    {Geysers, 1, 0.05f},
    {MonsterPlant, 2.5f, 0.01f},
    {MonsterPlantAttack, 2, 0.01f},
    {TvmanAction, 1, 0.01f},
    {TvmanSlash, 3, 0.01f},
    {AstroToiletFlyEngine, 3, 0.01f},
    {AstroToiletShoot, 6, 0.15f},
    {ToiletEmperorShoot, 6, 0.15f},
    {LightBallBounce, 3.5f, 0.15f},
    {LightBallShoot, 6, 0.15f},
    {LightBallExplode, 6, 0.15f},
    {DragonDanceFly, 6, 0.15f},
    {DragonDanceOpen, 6, 0.15f},
    {BlackBoxClick, 1, 0.5f},
    {TitanAlienFlamethrowers, 2.2f, 0.5f},
    {SpeakerManVoice, 1, 1},
    {CameraManVoice, 1, 1},
    {TitanAlienVoice, 1, 1},
    {TiviManVoice, 1, 1},
    {AstroToiletVoice, 3, 1},
    {ToiletEmperorVoice, 1, 1},
    {TiviWomenVoice, 1, 1},
    {ClockManVoice, 1, 1},
    {SplashInWater1, 1, 3.75f},
    {SplashInWater2, 1, 5.5f},
    {SplashInWater3, 1, 5.7f},
    {SplashInWater4, 1, 8.1f},
    {SplashInWater5, 1, 7.5f},
    {SplashInWater6, 1, 6.2f},
    {SplashInWater7, 1, 3.9f},
    {SplashInWater8, 1, 7.1f},
    {AcidRain1, 2, 3},
    {AcidRain2, 1, 3},
    {AcidRain3, 2, 3},
    {AcidRainThunder1, 1, 0.1f},
    {AcidRainThunder2, 1, 0.1f},
    {AcidRainThunder3, 1, 0.1f},
    {AcidRainThunder4, 1, 0.1f},
    {AcidRainThunder5, 1, 0.1f},
    {TitanRadioShoot, 7, 0.1f},
    {TitanPCShoot, 10, 0.1f},
    {DestroyedTitansDuoShoot, 4, 0.1f, kOnce, Audio::AudioType::effect, "RPGShoot"},
    {MachineGunFire, 0.4f, 1.3f},
    {AstroGToiletVoice, 2, 0},
    {AstroGToiletEngine, 2.5f, 0},
    {AstroGToiletSmash, 2, 0.01f},
    {AstroDuchessVoice, 2, 0.01f},
    {AstroDuchessChaos, 2, 0.35f},
    {AstroDuchessRelease, 2, 0.35f},
    {MostlySirenTitanSpawnRocket, 2, 0.35f},
    {MostlySirenTitanVoice, 2, 0.35f},
    {MostlySirenTitanLaserLoop, 2, 0.35f, kLoops},
    {WukongVoice, 1.25f, 1},
    {WukongStaffHit, 0.7f, 0.13f},
    {ErlangShenVoice, 1, 0.13f},
    {AstroToiletShortCircuit, 2, 0.13f},
};

}  // namespace

REGISTER_COMPONENT(Audio);

Audio::AudioClipInfo::AudioClipInfo(const SoundClip* clip, float volume, float countDownTime,
                                    bool isLoop, AudioType audioType)
    : audioClip(clip),
      volume(volume),
      countDownTime(countDownTime),
      isLoop(isLoop),
      audioType(audioType) {
  // The first voice is made here, so the list is never empty when PlayAudioSource calls front().
  CreateNewAudioSourceSource();
}

// The returned reference holds only until the next voice is added, because a growing vector may
// move its elements.
Voice& Audio::AudioClipInfo::CreateNewAudioSourceSource() {
  Voice& source = audioSource.emplace_back(audioClip, isLoop);
  source.setVolume(ScaledVolume());
  return source;
}

// The settings are divided by 100: a table volume of 3 gives 0.6 at a setting of 20, and passes 1
// just above 33. A normal sound ignores both settings.
float Audio::AudioClipInfo::ScaledVolume() const {
  if (audioType == AudioType::normal) return volume;
  float setting = audioType == AudioType::button ? *PlayerSettings::buttonVolume
                                                 : *PlayerSettings::effectVolume;
  return volume * setting / 100;
}

void Audio::AudioClipInfo::ApplyVolume() {
  for (Voice& source : audioSource) source.setVolume(ScaledVolume());
}

void Audio::AudioClipInfo::PlayAudioSource(float delay) {
  // With a cooldown of 0.05, a sound that started at 10 seconds is refused until 10.05.
  if (gameTime() < lastTimePlayClip + countDownTime) return;
  // A running loop is left alone rather than overlapped. Returning before the time is stored means
  // that such a request does not extend the cooldown.
  if (isLoop && audioSource.front().isPlaying()) return;
  lastTimePlayClip = gameTime();
  ++timesStarted;
  // Finds the first voice whose isPlaying is false. Voices are kept for reuse, so the list grows
  // to the largest overlap so far and does not shrink.
  auto idle = std::ranges::find(audioSource, false, &Voice::isPlaying);
  (idle != audioSource.end() ? *idle : CreateNewAudioSourceSource()).play(delay);
}

// The time of the last start stays as it was, so a stopped sound must still wait out its cooldown
// before it can play again.
void Audio::AudioClipInfo::StopAudioSource() {
  for (Voice& source : audioSource) source.stop();
}

bool Audio::AudioClipInfo::AtLeastASoundPlay() const {
  return std::ranges::any_of(audioSource, &Voice::isPlaying);
}

void Audio::InitAudioClip() {
  for (const SoundRow& row : kSounds) {
    // Click loads "AudioClip/Click", while RPGAutoShoot, which names a clip, loads
    // "AudioClip/RPGShoot".
    auto path = fmt::format("AudioClip/{}", row.clip.empty() ? nameOf(row.sound) : row.clip);
    // If a sound had two rows, the first would win, since try_emplace leaves an existing entry
    // untouched.
    soundList.try_emplace(row.sound, mixer().clip(path), row.volume, row.cooldown, row.loops,
                          row.type);
  }
  CheckSoundListEnumNotInit();
  // A voice gets its volume when it is created, so a changed setting has to be pushed into every
  // existing voice.
  PlayerSettings::onSaveAudio.add(*this, [this] {
    for (auto& [sound, entry] : soundList) entry.ApplyVolume();
  });
}

// Reports at start-up each enum value without a row, which would otherwise surface only as an
// exception when that sound is first requested.
void Audio::CheckSoundListEnumNotInit() const {
  for (auto [sound, name] : membersOf<audioEnum>())
    if (!soundList.contains(sound)) logError("sound not init :{}", name);
}

void Audio::PlaySound(audioEnum clipID, float delay) {
  soundList.at(clipID).PlayAudioSource(delay);
}

// The table gives this sound a cooldown of 0, so only this check prevents an overlap; calling
// PlaySound directly bypasses it.
void Audio::PlayFireSpearSound() {
  if (!soundList.at(FireSpear).AtLeastASoundPlay()) PlaySound(FireSpear);
}

void Audio::StopSound(audioEnum clipID) { soundList.at(clipID).StopAudioSource(); }

void Audio::StopAllSounds() {
  for (auto& [sound, entry] : soundList) entry.StopAudioSource();
}

}  // namespace Vornak::Quenlor
