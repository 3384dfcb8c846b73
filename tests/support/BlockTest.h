#pragma once

#include "core/SavePlayerPrefs.h"
#include "core/audioEnum.h"
#include "support/GameTest.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// An empty sky to hang blocks in, late enough in the run that no cooldown counts from its start.
class BlockTest : public RunningGameTest {
 protected:
  BlockTest() { player().wait(6); }

  /// A weightless block that has had its first frame.
  BlockBase& Hang(NodeID kind, vec2 position);
  /// The same, out of reach of all the others.
  BlockBase& Hang(NodeID kind) { return Hang(kind, {lastX_ += 30, 200}); }
  /// A small weightless `ObjBase` of no kind, which spreads no fire and which blasts can reach.
  ObjBase& Dummy(vec2 position, float health = 1000);

  /// Restarts the game with that one of the player's switches off.
  void SwitchOff(std::string_view preference);

  static int TimesHeard(audioEnum sound);
  /// The names of the fragments thrown out so far, hidden ones too.
  static std::vector<std::string> Fragments();
  static int ActiveEffects();

 private:
  float lastX_ = 0;
};

}  // namespace Vornak::Quenlor
