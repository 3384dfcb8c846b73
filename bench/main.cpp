// Times the real game in the scenes that cost the most: the largest map standing, every map
// loading, the drawing of the largest map, three atom bombs on it, and its rubble two minutes
// after three blasts. Each scene runs in a process of its own, so that its peak memory is its own.
// See bench/README.md.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <type_traits>

#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "play/Player.h"
#include "skills/SkillsToggle.h"
#include "world/Blast.h"
#include "world/BlockBase.h"

using namespace Vornak::Quenlor;

namespace {

constexpr int kMaps = 8;

struct Options {
  uint64_t seed = 1;
  /// 0: the one with the most blocks.
  int map = 0;
  /// The bare library's city (bare_city.cpp) on this machine, in ms a step; 0 if not measured.
  double yardstickMedian = 0, yardstickP99 = 0;
  /// Empty: every skill.
  std::vector<std::string> skills;
};

Options gOptions;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Megabytes.
double PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

/// Runs `scene` in a child process, so that neither its memory nor its caches carry over to the
/// next, and only one game runs in a process at a time. Its answer comes back through a pipe;
/// nullopt if it failed.
/// `peakMemory`, if given, receives the child's peak resident size in megabytes.
template <class Answer>
std::optional<Answer> RunApart(const std::function<Answer()>& scene, double* peakMemory = nullptr) {
  static_assert(std::is_trivially_copyable_v<Answer>);
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  // Or the child would print what is still waiting in the buffer a second time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    Answer answer{};
    try {
      answer = scene();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(EXIT_FAILURE);
    }
    std::fflush(stdout);
    _exit(write(ends[1], &answer, sizeof answer) == sizeof answer ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  Answer answer{};
  int status = 0;
  const bool answered = child > 0 && read(ends[0], &answer, sizeof answer) == sizeof answer;
  close(ends[0]);
  rusage usage{};
  if (child > 0) wait4(child, &status, 0, &usage);
  if (peakMemory) *peakMemory = double(usage.ru_maxrss) / 1024;
  if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) return std::nullopt;
  return answer;
}

PlayerOptions PlayerFor(const Options& options) { return {.seed = options.seed, .veteran = true}; }

/// A figure's upper bound, fixed or as a share of one of the yardstick's figures.
struct Target {
  double limit = 0;
  std::string text;
  bool inclusive = false;

  static Target Below(double limit) { return {limit, fmt::format("< {:g}", limit)}; }
  static Target AtMost(double limit) { return {limit, fmt::format("<= {:g}", limit), true}; }
  /// Unknown, and so not checked, when the yardstick was not run.
  static Target Share(double share, double yardstick, std::string_view of) {
    if (yardstick <= 0) return {0, fmt::format("<= {} x yardstick {}", share, of)};
    return {share * yardstick,
            fmt::format("<= {:.2f} ({} x {:.2f})", share * yardstick, share, yardstick), true};
  }
  bool known() const { return limit > 0; }
  bool met(double value) const { return inclusive ? value <= limit : value < limit; }
};

void Row(std::string_view scene, std::string_view figure, double value,
         const std::optional<Target>& target = {}) {
  std::string verdict;
  if (target && target->known()) verdict = target->met(value) ? "  ok" : "  MISSED";
  fmt::print("{:<28} {:<36} {:>9.2f}  {}{}\n", scene, figure, value, target ? target->text : "",
             verdict);
  std::fflush(stdout);
}

struct Targets {
  std::optional<Target> median, p99, share;
};

void PrintTiming(std::string_view scene, const Player::Timing& timing, const Targets& targets) {
  Row(scene, "frames", double(timing.frames));
  Row(scene, "median frame (ms)", timing.medianMs, targets.median);
  Row(scene, "p99 frame (ms)", timing.p99Ms, targets.p99);
  Row(scene, "longest frame (ms)", timing.maxMs);
  Row(scene, "solver (ms a frame)", timing.solverMs / double(timing.frames));
  Row(scene, "frame time / solver time", timing.totalMs / timing.solverMs, targets.share);
}

/// Of sorted values.
double Percentile(const std::vector<double>& sorted, int percent) {
  return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

/// The blocks of the loaded map, vehicles and broken blocks too.
int BlocksOfMap() {
  int count = 0;
  for (Object* child : MainMap::instance->MapLoadFromFile->children())
    count += bool(child->get<BlockBase>());
  return count;
}

int Largest(const Options& options) {
  if (options.map) return options.map;
  Player player(PlayerFor(options));
  int largest = 1, most = 0;
  for (int number = 1; number <= kMaps; ++number) {
    player.load(number);
    if (int blocks = BlocksOfMap(); blocks > most) largest = number, most = blocks;
  }
  return largest;
}

// Its people walk the streets, and the blocks have had time to settle.
void Standing(const Options& options, int map) {
  Player player(PlayerFor(options));
  player.load(map);
  player.wait(5);
  player.takeTiming();
  player.wait(10);
  const std::string scene = fmt::format("standing map {}", map);
  Row(scene, "blocks and vehicles", BlocksOfMap());
  PrintTiming(scene, player.takeTiming(),
              {.median = Target::Share(0.2, gOptions.yardstickMedian, "median")});
}

Routine SwitchMap(int number) {
  co_await nextFrame();
  PoolMgr::instance->DespawnAllPool();
  MainGame::instance->LoadMap(number - 1);
}

struct Load {
  double longestDrawn = 0;
  /// As `timing` counts it.
  double longest = 0;
};

// From the frame in which a tap switches maps, which clears the old one and lays the new ground,
// until two seconds later; the blocks are built in the second frame. Each frame is drawn, since a
// picture is read from its file when it is first drawn.
Load TimedLoad(Player& player, int number) {
  MainGame::instance->start(SwitchMap(number));
  player.takeTiming();
  Load load;
  for (int frame = 0; frame < 120; ++frame) {
    auto start = Clock::now();
    player.frame();
    player.prepareDrawing();
    load.longestDrawn = std::max(load.longestDrawn, MsSince(start));
  }
  load.longest = player.takeTiming().maxMs;
  return load;
}

// As a game that has shown its start screen, and its banner, for a few seconds.
void ShowStartScreen(Player& player) {
  player.wait(3);
  player.prepareDrawing();
}

// Each as the first of a run, and over another that has been played, as all but a player's first
// are. Either way its own backdrop is read then.
void Loading(const Options& options, int) {
  double longest = 0;
  auto report = [&](int number, std::string_view how, const Load& load) {
    const std::string scene = fmt::format("loading map {}", number);
    Row(scene, fmt::format("longest frame, {} (ms)", how), load.longest);
    Row(scene, fmt::format("longest frame drawn, {} (ms)", how), load.longestDrawn,
        Target::Below(150));
    longest = std::max(longest, load.longestDrawn);
  };
  for (int number = 1; number <= kMaps; ++number) {
    const std::optional<Load> first = RunApart<Load>([&] {
      Player player(PlayerFor(options));
      ShowStartScreen(player);
      return TimedLoad(player, number);
    });
    if (!first) throw std::runtime_error("a first load failed");
    report(number, "first", *first);
  }
  Player player(PlayerFor(options));
  ShowStartScreen(player);
  for (int number = 1; number <= kMaps; ++number) {
    player.load(number % kMaps + 1);
    player.wait(1);
    report(number, "over another", TimedLoad(player, number));
  }
  Row("loading", "longest frame drawn of all (ms)", longest, Target::Below(150));
}

// Where the game puts the camera, over the middle, zoomed in as far as a player can, and with the
// whole map in view, which only a script can do.
void Drawing(const Options& options, int map) {
  Player player(PlayerFor(options));
  player.load(map);
  player.wait(3);
  const MainMap& bounds = *MainMap::instance;
  const float middle = (bounds.minBlocksX + bounds.maxBlockX) / 2;
  const vec2 start = CameraShake::mainCam->object().position();
  struct View {
    std::string_view name;
    vec2 at;
    float size;
  };
  const View views[] = {
      {"start view", start, CameraTouchEvent::MAX_CAMERA_SIZE},
      {"middle", {middle, start.y}, CameraTouchEvent::MAX_CAMERA_SIZE},
      {"zoomed in", {middle, start.y}, CameraTouchEvent::MIN_CAMERA_SIZE},
      {"whole map", {middle, start.y}, (bounds.maxBlockX - bounds.minBlocksX) * 0.3f},
  };
  const std::string scene = fmt::format("drawing map {}", map);
  for (const View& view : views) {
    CameraShake::SetCameraOthographicSize(view.size);
    CameraShake::mainCam->object().parent()->setPosition(view.at);
    player.frame();
    // The first brings its pictures in.
    player.prepareDrawing();
    auto start = Clock::now();
    const DrawList& list = player.prepareDrawing();
    const double ms = MsSince(start);
    Row(scene, fmt::format("draw calls, {}", view.name), double(list.batches.size()),
        Target::Below(150));
    Row(scene, fmt::format("triangles, {}", view.name), double(list.indices.size() / 3));
    Row(scene, fmt::format("building them, {} (ms)", view.name), ms, Target::Below(3));
  }
}

/// The drawing of every frame, built as the game builds it, and timed apart from the frames.
struct Drawn {
  std::vector<double> ms;
  size_t mostBatches = 0;

  void wait(Player& player, double seconds) {
    for (int frame = 0; frame < int(std::lround(seconds / Player::kFrame)); ++frame) {
      player.frame();
      auto start = Clock::now();
      mostBatches = std::max(mostBatches, player.prepareDrawing().batches.size());
      ms.push_back(MsSince(start));
    }
  }
};

// Three bombs a second apart, over the left, middle and right thirds of the map, and then 12 s.
// Each frame is drawn, as in the game, but its frame time leaves the drawing out.
void Bombs(const Options& options, int map) {
  Player player(PlayerFor(options));
  player.load(map);
  player.wait(3);
  const MainMap& bounds = *MainMap::instance;
  const float width = bounds.maxBlockX - bounds.minBlocksX;
  const float sky = CameraShake::instance->GetTopPosInOriginalSize().y;
  const std::string scene = fmt::format("three atom bombs map {}", map);
  // Its pictures are read when first drawn.
  player.prepareDrawing();
  Row(scene, "peak memory before (MB)", PeakMemory());

  player.takeTiming();
  Drawn drawn;
  for (float third : {1 / 6.f, 3 / 6.f, 5 / 6.f}) {
    SpawnSkillObject(PrefabsSkillName::AtomBomb, vec2(bounds.minBlocksX + width * third, sky));
    drawn.wait(player, 1);
  }
  drawn.wait(player, 12);
  PrintTiming(
      scene, player.takeTiming(),
      {.p99 = Target::Share(0.75, gOptions.yardstickP99, "p99"), .share = Target::AtMost(1.35)});
  const auto longest = std::ranges::max_element(drawn.ms);
  Row(scene, "drawing: longest, seconds after bomb 1",
      double(longest - drawn.ms.begin()) * Player::kFrame);
  std::ranges::sort(drawn.ms);
  Row(scene, "drawing: median (ms)", Percentile(drawn.ms, 50));
  Row(scene, "drawing: p99 (ms)", Percentile(drawn.ms, 99), Target::Below(3));
  Row(scene, "drawing: longest (ms)", drawn.ms.back(), Target::Below(3));
  Row(scene, "drawing: most draw calls", double(drawn.mostBatches), Target::Below(150));
  Row(scene, "peak memory (MB)", PeakMemory(), Target::Below(250));
}

// Three modest blasts a second apart, low in the buildings at the quarters of the map, which let
// the people out and set some fuel alight; then two minutes, and 10 s timed.
void Blasts(const Options& options, int map) {
  Player player(PlayerFor(options));
  player.load(map);
  player.wait(5);
  const MainMap& bounds = *MainMap::instance;
  for (float quarter : {0.25f, 0.5f, 0.75f}) {
    Blast blast{.radius = 10, .force = 25, .budget = std::numeric_limits<int>::max()};
    blast.damage.min = blast.damage.max = 80;
    blast.Detonate({std::lerp(bounds.minBlocksX, bounds.maxBlockX, quarter),
                    GroundLayer::GroundSurfaceYPos + 9},
                   TagAndLayer::GetBombCanApplyLayers());
    player.wait(1);
  }
  player.wait(120);
  int awake = 0, standing = 0;
  for (Object* child : MainMap::instance->MapLoadFromFile->children())
    if (auto* block = child->get<BlockBase>(); block && block->isActive()) {
      ++standing;
      awake += block->rb2->isAwake();
    }
  const std::string scene = fmt::format("three blasts map {}", map);
  Row(scene, "blocks left, 2 min after", standing);
  Row(scene, "of them awake", awake);
  player.takeTiming();
  player.wait(10);
  PrintTiming(scene, player.takeTiming(), {});
}

// Each skill, made the current one, is released by a tap in the middle of the view three times a
// second for 20 s, after the map has settled for 2 s; each in a process of its own.
void Skills(const Options& options, int map) {
  struct Released {
    Player::Timing timing;
    /// Taps that something on the screen took instead.
    int missed = 0;
  };
  const Target target = Target::Share(1, gOptions.yardstickP99, "p99");
  double worst = 0;
  int over = 0, failed = 0;
  for (const auto& [skill, name] : engine::membersOf<SkillID>()) {
    if (skill == SkillID::none || skill == SkillID::Gozilla) continue;
    if (!options.skills.empty() && !std::ranges::count(options.skills, name)) continue;
    const std::optional<Released> released = RunApart<Released>([&, skill = skill] {
      Player player(PlayerFor(options));
      player.load(map);
      player.wait(2);
      SkillsToggle::instance->ActiveSkill(skill);
      player.frame();
      player.takeTiming();
      Released released;
      for (int release = 0; release < 60; ++release) {
        while (player.sitThroughAdvert()) {
        }
        // Two frames, and the rest of the third of a second.
        try {
          player.tap(CameraShake::mainCam->screenToWorld(screenSize() / 2.f));
        } catch (const PlayError&) {
          ++released.missed;
          player.wait(2 * Player::kFrame);
        }
        player.wait(18 * Player::kFrame);
      }
      released.timing = player.takeTiming();
      return released;
    });
    const std::string scene = fmt::format("skill {}", name);
    if (!released) {
      ++failed;
      Row(scene, "failed", 1);
      continue;
    }
    Row(scene, "p99 frame (ms)", released->timing.p99Ms, target);
    if (released->missed) Row(scene, "taps taken by the interface", released->missed);
    worst = std::max(worst, released->timing.p99Ms);
    over += target.known() && !target.met(released->timing.p99Ms);
  }
  Row("skills", "worst p99 frame (ms)", worst, target);
  Row("skills", "skills over their target", over);
  if (failed) throw std::runtime_error(fmt::format("{} skills failed", failed));
}

using Scene = void (*)(const Options&, int map);

const std::map<std::string, Scene> kScenes{{"standing", Standing}, {"loading", Loading},
                                           {"drawing", Drawing},   {"bombs", Bombs},
                                           {"blasts", Blasts},     {"skills", Skills}};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<std::string> chosen;
  CLI::App app("Times the game in its costliest scenes. See bench/README.md.");
  app.add_option("--seed", options.seed, "The random seed");
  app.add_option("--map", options.map, "The map to use; the one with the most blocks unless given")
      ->check(CLI::Range(1, kMaps));
  app.add_option("--yardstick-median", options.yardstickMedian,
                 "The bare library city's median step on this machine (ms)");
  app.add_option("--yardstick-p99", options.yardstickP99,
                 "The bare library city's p99 step on this machine (ms)");
  app.add_option("--skill", options.skills, "The skills scene runs only this one; may be repeated")
      ->allow_extra_args(false);
  app.add_option("scenes", chosen,
                 "standing, loading, drawing, bombs, blasts, skills; all unless given")
      ->check(CLI::IsMember(kScenes));
  CLI11_PARSE(app, argc, argv);
  if (chosen.empty()) chosen = {"standing", "loading", "drawing", "bombs", "blasts", "skills"};
  gOptions = options;

  const std::optional<int> map = RunApart<int>([&] { return Largest(options); });
  if (!map) return EXIT_FAILURE;
  fmt::print("{:<28} {:<36} {:>9}  {}\n", "scene", "figure", "value", "target");
  double most = 0;
  for (const std::string& name : chosen) {
    double peak = 0;
    const bool ran = RunApart<bool>(
                         [&] {
                           kScenes.at(name)(options, *map);
                           return true;
                         },
                         &peak)
                         .has_value();
    if (!ran) return EXIT_FAILURE;
    // A scene that runs its parts apart counts its largest part.
    Row(name, "peak memory (MB)", peak, Target::Below(250));
    most = std::max(most, peak);
  }
  Row("all", "peak memory of any scene (MB)", most, Target::Below(250));
  return EXIT_SUCCESS;
}
