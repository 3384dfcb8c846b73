#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "core/Capabilities.h"
#include "core/PellFunction.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// A named descendant of a titan or a shot, which its template must give.
inline Object& NamedObject(Object& root, std::string_view name) {
  Object* found = PellFunction::FindFirstChildWithName(root, name);
  if (!found) throw std::runtime_error(fmt::format("{} has no \"{}\"", root.name, name));
  return *found;
}

template <class T>
Handle<T> NamedChild(Object& root, std::string_view name) {
  return Handle<T>(NamedObject(root, name).require<T>());
}

/// The black smoke that a titan's shot leaves where it hit.
void CreateRemainSmoke(vec2 position);

/// An explosive round that a titan fires straight out of its muzzle. It flies along its own down
/// axis, goes off with the loudspeaker's bang, and a gate sets it down 5 beyond the gate's point
/// along its right axis. Its routines end when it goes back to the pool.
class TitanShot : public BombBase, public ITeleportable {
 public:
  void ITeleport(vec2 pos) override;

 protected:
  using BombBase::BombBase;

  /// Keeps it at `acceleration` × one physics step a second along its down axis.
  void Fly(float acceleration);
  void CreateRemainSmoke() { Quenlor::CreateRemainSmoke(vec2(object().position())); }
  void PlayExplodeSound() override;
  void onDisableEvent() override { stopAllRoutines(); }
};

}  // namespace Vornak::Quenlor
