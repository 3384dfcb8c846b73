/*
 * Parses the command line, opens the window and the sound device, builds the game and hands its
 * engine to the window's loop. The order of the declarations matters: the engine takes the
 * window's pixel size and a bare pointer to the speaker, so both are created before the game and
 * destroyed after it.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <random>

#include "app/AssetFolder.h"
#include "app/Game.h"
#include "app/ScreenSize.h"
#include "engine/base/Log.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Window.h"

using namespace engine;
using namespace Vornak::Quenlor;

int main(int argc, char** argv) {
  std::filesystem::path dataFolder, assets;
  std::string size;
  // Drawn before parsing, so that --seed can overwrite it.
  uint64_t seed = std::random_device()();
  std::optional<int> frames;
  bool fullScreen = false;

  CLI::App options("Quenlor: wreck a city.");
  options.set_version_flag("--version", "Quenlor " QUENLOR_VERSION);
  options.add_option("--size", size, "The window's size, like 1920x1080");
  options.add_flag("--fullscreen", fullScreen, "Fill the screen; F11 switches");
  options.add_option("--data-dir", dataFolder, "Where settings and unlocks are kept");
  options.add_option("--assets", assets,
                     "The baked content; by default found from the program's folder, in "
                     "assets/ or " QUENLOR_INSTALLED_ASSETS);
  options.add_option("--seed", seed, "The random seed");
  options.add_option("--frames", frames,
                     "Quit after this many frames, and fail if any error was logged");
  // Returns from main on --help, --version or bad arguments, before any window opens.
  CLI11_PARSE(options, argc, argv);

  try {
    if (assets.empty()) assets = FindAssetFolder(programFolder(), QUENLOR_INSTALLED_ASSETS);
    Window window("Quenlor", size.empty() ? std::nullopt : std::optional(ParseScreenSize(size)),
                  fullScreen);
    std::unique_ptr<Speaker> speaker = openSoundDevice();
    Game game({.assetFolders = {assets},
               .dataFolder = dataFolder.empty() ? userDataFolder("quenlor") : dataFolder,
               .seed = seed,
               .screenSize = window.pixelSize(),
               .wallClock = [] { return int64_t(std::time(nullptr)); },
               .speaker = speaker.get()});
    window.run(game.engine(), frames);
    // Logged errors decide the exit code only when --frames was given.
    return frames && errorLog().count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // A malformed --size or a missing asset folder also ends here, since both are checked inside
    // the try block.
    logError("{}", error.what());
    return EXIT_FAILURE;
  }
}
