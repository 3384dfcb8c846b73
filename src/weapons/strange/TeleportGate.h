#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The trigger at a gate's entry: what comes into it is moved to the exit, at the mirrored offset,
/// and keeps its speed. Blocks come loose from their welds on the way.
class TeleportSuck : public Component {
 public:
  /// Given crosswise by the gate: `portIn` is the gate's exit, `portOut` its entry.
  Handle<Object> portIn, portOut;

  /// Where a beam that strikes the gate goes on from: the exit, where things come out. (The entry
  /// is where it struck, and the beam would go on as if there were no gate.)
  vec2 GetPortOut() const { return portIn->position(); }

  void onTriggerEnter(Collider& other) override;
};

/// A pair of ports, placed one tap at a time. Once both are placed it opens: the ports swell and,
/// 0.4 s later, the entry takes in what it meets. It stays open until the map changes.
class TeleportGate : public Component {
 public:
  Handle<Object> portIn, portInEffect, portOut, portOutEffect;
  Handle<Collider> TeleportSuckCl2, magnetCl2;

  /// Both ports hidden and nothing taken in.
  void SetStart();
  void SetPortIn(vec2 point);
  void SetPortOut(vec2 point);
  void OpenGate();
  /// Shrinks the entry away in 0.5 s, then calls `completed`.
  void ClosePortIn(std::function<void()> completed);
  void CleanPortIn();

  void onCreate() override;
  void onEnable() override;

 private:
  Routine OpenProcess();
  void SetTaking(bool on);

  TaskHandle portInTween;
};

}  // namespace Vornak::Quenlor
