/*
 * Runs one game per test, started by the first `player()` call, so that options and asset files
 * can be set before it. `Make` and `Spawn` start it themselves.
 */
#include "support/GameTest.h"

namespace Vornak::Quenlor {

GameTest::GameTest() {
  options.dataFolder = data_.path();
  options.extraAssets = assets_.path();
}

void GameTest::TearDown() {
  // Comes before the reset, since without a player `TakeErrors` returns nothing.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  player_.reset();
}

Player& GameTest::player() { return player_ ? *player_ : player_.emplace(options); }

void GameTest::Restart() {
  TearDown();
  // Cleared only once the game is gone, as its objects were made from these templates.
  templates_.clear();
  errorsTaken_ = 0;
  player();
}

void GameTest::WriteAsset(const std::string& path, std::string_view text) {
  ASSERT_FALSE(writeFileAtomically(assets_.path() / path, text));
}

Object& GameTest::Make(std::string_view json) {
  player();
  return scene().instantiate(
      *templates_.emplace_back(std::make_unique<Template>("Test", parseJson(json))));
}

Object& GameTest::Spawn(std::string_view path, vec2 position) {
  player();
  Object& object = scene().instantiate(resources().requireTemplate(path), nullptr,
                                       [&](Object& made) { made.setPosition(position); });
  for (Body* body : object.getInChildren<Body>()) body->wake();
  return object;
}

std::vector<std::string> GameTest::TakeErrors() {
  if (!player_) return {};
  const auto& lines = errorLog().lines();
  // With 2 lines taken and 5 logged, this returns the last 3 and remembers 5.
  return {lines.begin() + ptrdiff_t(std::exchange(errorsTaken_, lines.size())), lines.end()};
}

}  // namespace Vornak::Quenlor
