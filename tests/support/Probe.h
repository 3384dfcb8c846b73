/*
 * Records component hooks in public fields for tests to read: one-off hooks by name in `calls`, in
 * the order they came, and frames and touches as counts.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Writes down the hooks that it is given, and lends a test its right to start routines and tweens.
class Probe : public Component {
 public:
  std::vector<std::string> calls;
  // `touching` rises and falls with solid contacts and triggers alike.
  int frames = 0, touching = 0;
  std::function<void(Collider&)> whenTouched;
  std::vector<vec2> touchedAt;

  void onCreate() override { calls.push_back("create"); }
  void onEnable() override { calls.push_back("enable"); }
  void onFirstFrame() override { calls.push_back("first"); }
  void onFrame() override { ++frames; }
  void onDisable() override { calls.push_back("disable"); }
  void onApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void onJointBreak(Joint&) override { calls.push_back("snap"); }

  void onContact(const Contact& contact) override { onTriggerEnter(contact.other); }
  void onContactEnd(Collider&) override { --touching; }
  void onTriggerExit(Collider&) override { --touching; }
  void onTriggerEnter(Collider& other) override {
    ++touching;
    touchedAt.push_back(object().position());
    // Runs last, so that the callback finds this touch already in `touching` and `touchedAt`.
    if (whenTouched) whenTouched(other);
  }
};

}  // namespace Vornak::Quenlor
