/*
 * Counts contacts by the other object's name, not by collider, so two touching objects of one name
 * also read as a second begin; faults are collected for the test to check, not raised here.
 */
#include "support/Probe.h"

namespace engine {

REGISTER_COMPONENT(Probe);

std::vector<std::string>& Probe::journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Probe::note(const char* hook) { journal().push_back(object().name + ":" + hook); }

void Probe::onFrame() {
  if (frames++ == 0) note("frame");
  if (whenFrame) whenFrame();
}

void Probe::onPhysicsStep() {
  if (steps++ == 0) note("step");
}

void Probe::begin(Collider& other) {
  ++begins;
  if (touching[other.object().name]++ != 0)
    faults.push_back("a second begin with " + other.object().name);
  if (whenTouched) whenTouched();
}

void Probe::end(Collider& other) {
  auto found = touching.find(other.object().name);
  if (found == touching.end()) {
    faults.push_back("an end without a begin with " + other.object().name);
    return;
  }
  // Entries go at zero, so an empty map means that nothing is touched.
  if (--found->second == 0) touching.erase(found);
}

}  // namespace engine
