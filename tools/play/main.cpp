/*
 * Runs a script of commands against a game without a display and prints the answers as JSON, one
 * per line, on standard output. Options are parsed first, then the player is made, then each line
 * is run in order until the input ends or something throws.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/ScreenSize.h"
#include "play/Commands.h"

using namespace Vornak::Quenlor;

namespace {

// Invalid UTF-8 is replaced, since dump would otherwise throw. std::endl flushes, so a program
// driving this one through a pipe gets each answer before it sends the next command.
void Answer(const Json& answer) {
  std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  PlayerOptions player;
  std::string size = "1920x1080", script;

  CLI::App options("Plays Quenlor from a script, without a display. See docs/scripted-player.md.");
  options.add_option("--seed", player.seed, "The random seed");
  options.add_option("--data-dir", player.dataFolder,
                     "The data folder; a temporary one unless given");
  options.add_option("--assets", player.assets, "Replaces the baked content");
  options.add_option("--extra-assets", player.extraAssets,
                     "Files that replace or add to the content");
  options.add_option("--size", size, "The screen's size");
  options.add_flag("--veteran", player.veteran,
                   "Start with the tutorials seen and the consent form answered");
  options.add_option("script", script, "The commands; standard input unless given")
      ->check(CLI::ExistingFile);
  // Returns from main by itself on bad arguments or a request for help.
  CLI11_PARSE(options, argc, argv);

  try {
    // Parsed inside the try, so an exception over a bad size is also reported as JSON.
    player.size = ParseScreenSize(size);
    Player running(player);
    std::ifstream file(script);
    // Commands that give no answer print nothing, so answers need not match input lines one to
    // one.
    for (std::string line; std::getline(script.empty() ? std::cin : file, line);)
      if (auto answer = RunCommand(running, line)) Answer(*answer);
  } catch (const std::exception& error) {
    // The first exception ends the run; later commands are not read.
    Answer({{"error", error.what()}});
    return EXIT_FAILURE;
  }
}
