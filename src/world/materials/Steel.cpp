#include "core/Audio.h"
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

namespace {

/// Seconds after a clang in which a hit makes no sound.
constexpr float kQuietTime = 5;

void ClangIfHard(float dame) {
  if (dame > 20)
    Audio::instance->PlaySound(rng().coin() ? audioEnum::SteelHit1 : audioEnum::SteelHit2);
}

}  // namespace

/// Steel that can be thrown about but never hurt.
class SteelNode : public NoCrackLook {
 public:
  bool IsMetal() const override { return true; }
  bool IsCantBrokenSteel() const override { return true; }
  void Damage(float dame) override { SoundGetDamage(dame); }
  void IDamageByFire(float) override {}

 private:
  // A hit too soft to be heard starts the quiet time as well.
  void SoundGetDamage(float dame) override {
    if (gameTime() < lastTimePlaySoundDamager + kQuietTime) return;
    lastTimePlaySoundDamager = gameTime();
    ClangIfHard(dame);
  }

  static inline PerRun<float> lastTimePlaySoundDamager;
};
REGISTER_COMPONENT(SteelNode);

/// Steel of which only some pieces, drawn by lot, can be broken. Fire hurts none of them.
class SteelCanBrockenNode : public NoCrackLook {
 public:
  void Damage(float dame) override {
    if (canDetruction) NoCrackLook::Damage(dame);
  }
  void IDamageByFire(float) override {}

  void read(Fields& fields) override {
    NoCrackLook::read(fields);
    fields.read("ratioCanDetruction", ratioCanDetruction);
  }

 private:
  void InitInAwake() override {
    NoCrackLook::InitInAwake();
    canDetruction = ratioCanDetruction >= rng().integer(1, 100);
  }
  void SoundGetDamage(float dame) override { ClangIfHard(dame); }

  /// In percent.
  int ratioCanDetruction = 0;
  bool canDetruction = false;
};
REGISTER_COMPONENT(SteelCanBrockenNode);

class Container : public CrackedSpritePerBlock<> {
  void SoundGetDamage(float dame) override { ClangIfHard(dame); }
};
REGISTER_COMPONENT(Container);

/// A steel block whose child "magneticHolder" pulls, until fire, acid or melting spoils it.
class Magnet : public SteelNode {
 public:
  void IStartErosive(bool spearAround) override {
    SteelNode::IStartErosive(spearAround);
    LostMagnetic();
  }

  void IStartMelt(float duration) override {
    SteelNode::IStartMelt(duration);
    LostMagnetic();
  }

  void onEnable() override {
    SteelNode::onEnable();
    magneticHolder->setActive(true);
  }

 private:
  void InitInAwake() override {
    SteelNode::InitInAwake();
    magneticHolder = object().child("magneticHolder");
    onActionBlackByBurn.add(*this, [this] { LostMagnetic(); });
  }

  void LostMagnetic() { magneticHolder->setActive(false); }

  Handle<Object> magneticHolder;
};
REGISTER_COMPONENT(Magnet);

}  // namespace Vornak::Quenlor
