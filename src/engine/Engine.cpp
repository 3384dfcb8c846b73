/*
 * Owns the engine's services and runs them through each frame in a fixed order. A frame starts the
 * clock, handles sound and input, takes the physics steps that are due, then runs frame hooks,
 * routines, tweens and late hooks. After that it settles physics, destroys doomed objects, lays
 * out the widgets and saves the preferences. Drawing is a separate call that reads the state the
 * frames left. A stopwatch splits the time spent among the entries of `costs_`.
 */
#include "engine/Engine.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Routines.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

/// Adds the time since it was last read to the share that it is given.
class Stopwatch {
 public:
  // Reads the clock once and keeps that reading as the next start, so no time falls between two
  // shares. With readings at 0, 2 and 5 ms, the first share gets 2 ms and the second 3 ms.
  void charge(double& share) {
    auto now = std::chrono::steady_clock::now();
    share += std::chrono::duration<double>(now - std::exchange(last_, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

// Each may use those above it, and is destroyed before them.
struct Engine::Services {
  explicit Services(const EngineSettings& settings)
      : clock(settings.wallClock),
        random(settings.seed),
        preferences(settings.dataFolder),
        layers(settings.layerNames),
        mixer(settings.speaker),
        graphics(settings.screenSize),
        resources(settings.assetFolders) {}

  ErrorLog errors;
  Application application;
  Clock clock;
  RandomStreams random;
  Preferences preferences;
  Layers layers;
  Input input;
  Mixer mixer;
  Font font;
  Graphics graphics;
  Widgets widgets;
  Physics physics;
  Resources resources;
  Routines routines;
  Tweens tweens;
  Scene scene;
};

Engine::Engine(const EngineSettings& settings) : services_(std::make_unique<Services>(settings)) {
  // Values that last for one run are static and outlive an engine, so each new one resets them
  // before anything else is done with its services.
  for (const auto& reset : detail::perRunResets()) reset();
  within("Layers.json", [] {
    auto text = resources().findText("Layers");
    if (!text) throw ContentError("not found among the assets");
    Parser<Layers>::parse(parseJson(*text), layers());
  });
}

// Defined here, where `Services` is a complete type, as `unique_ptr` needs to delete it.
Engine::~Engine() = default;

void Engine::frame(double realSeconds) {
  Services& s = *services_;
  Stopwatch watch;
  double contactsBefore = s.physics.contactSeconds();
  // Read once for the whole frame: a `suspend` called by a hook further down takes hold in the
  // next frame.
  bool suspended = s.application.isSuspended(), wasSuspended = s.clock.suspended();
  s.clock.beginFrame(realSeconds, suspended);
  if (suspended != wasSuspended) {
    s.mixer.setPaused(suspended);
    s.scene.runPauseHooks(suspended);
  }
  s.mixer.advance(s.clock.realDelta());
  s.input.beginFrame();
  // Comes before the input, so that components have started by the time touches reach them.
  s.scene.runFirstFrameHooks();
  s.widgets.dispatchInput();
  watch.charge(costs_.input);

  // May run several times in a frame or not at all, so hooks within it do not keep pace with the
  // frames.
  while (s.clock.takePhysicsStep()) {
    s.scene.runPhysicsStepHooks();
    s.physics.step();
    s.routines.resumeAfterPhysicsStep();
  }
  watch.charge(costs_.physics);
  s.scene.runFrameHooks();
  watch.charge(costs_.frameHooks);
  s.routines.resumeDue();
  s.tweens.advance();
  watch.charge(costs_.routines);
  s.scene.runLateFrameHooks();
  watch.charge(costs_.frameHooks);

  s.physics.settle();
  watch.charge(costs_.physics);
  s.scene.destroyDoomed([&s] { s.physics.settle(); });
  watch.charge(costs_.destruction);
  s.widgets.layOut();
  s.preferences.save();
  watch.charge(costs_.layout);

  // Contact hooks run within the steps and the settling: they are told apart here.
  double contacts = s.physics.contactSeconds() - contactsBefore;
  costs_.contacts += contacts;
  costs_.physics -= contacts;
}

void Engine::resize(glm::ivec2 screenSize) {
  // A window shrunk to 0 by 0 counts as 1 by 1, so neither side is ever 0.
  screenSize = glm::max(screenSize, 1);
  if (std::exchange(graphics().size, screenSize) != screenSize) widgets().invalidateLayout();
}

void Engine::draw(Painter& painter) {
  Stopwatch watch;
  for (Textures::Reading& reading : graphics().takeReadings())
    painter.textures().bringIn(std::move(reading));
  painter.begin(graphics().size);
  // Without a main camera the world is skipped, but the widgets are still drawn.
  if (Handle<Camera> camera = graphics().mainCamera) graphics().drawWorld(painter, *camera);
  widgets().draw(painter);
  watch.charge(costs_.drawing);
}

}  // namespace engine
