#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

/// Writes down its hooks, as "object:hook", in one journal for every probe of the run, and keeps
/// count of what it touches by the names of the other objects. An end that had no begin, or a
/// second begin, is written down as a fault.
class Probe : public Component {
 public:
  static std::vector<std::string>& journal();

  /// Names of what it touches now, solid or not.
  std::map<std::string, int> touching;
  std::vector<std::string> faults;
  int begins = 0, frames = 0, steps = 0;
  /// Called in `onFrame` and at each begin.
  std::function<void()> whenFrame, whenTouched;

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override;
  void onPhysicsStep() override;
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void onContact(const Contact& contact) override { begin(contact.other); }
  void onContactEnd(Collider& other) override { end(other); }
  void onTriggerEnter(Collider& other) override { begin(other); }
  void onTriggerExit(Collider& other) override { end(other); }

 private:
  void note(const char* hook);
  void begin(Collider& other);
  void end(Collider& other);
};

}  // namespace engine
