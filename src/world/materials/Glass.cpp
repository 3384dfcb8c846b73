#include "core/Audio.h"
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

/// Glass shows no cracks, though it may be heard to crack, and acid runs off it.
class GlassNode : public NoCrackLook {
 public:
  bool CheckCanAffectByAcid() const override { return false; }

  void read(Fields& fields) override {
    NoCrackLook::read(fields);
    fields.read("brokenSound", brokenSound);
  }

 private:
  void OnCrackedEvent() override { PlayBrokenSound(); }

  void OnBrokenEvent() override {
    NoCrackLook::OnBrokenEvent();
    PlayBrokenSound();
  }

  void PlayBrokenSound() const {
    if (brokenSound) Audio::instance->PlaySound(audioEnum::GlassBrokenHit);
  }

  bool brokenSound = false;
};
REGISTER_COMPONENT(GlassNode);

}  // namespace Vornak::Quenlor
