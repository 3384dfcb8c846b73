/*
 * Sets up an engine on folders of its own and drives it frame by frame for the tests. The layer
 * file has to be written before the engine is made on that folder. Templates parsed from JSON stay
 * with the fixture, and an error that a test logs but does not take makes it fail in TearDown.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Fields.h"

namespace engine {

namespace {

// "wall" has no entry of its own; it meets default through default's list.
constexpr std::string_view kLayers = R"({
  "sorting": ["default", "front"],
  "meets": {"default": ["default", "wall"], "ghost": ["ghost"]}
})";

}  // namespace

EngineTest::EngineTest() {
  EXPECT_FALSE(writeFileAtomically(assets_.path() / "Layers.json", kLayers));
  engine_.emplace(EngineSettings{.assetFolders = {assets_.path()},
                                 .dataFolder = data_.path(),
                                 .layerNames = kLayerNames,
                                 .wallClock = [this] { return unixTime; }});
}

EngineTest::~EngineTest() {
  // The objects go before the templates that they were made from.
  engine_.reset();
}

void EngineTest::TearDown() { EXPECT_THAT(takeErrors(), testing::IsEmpty()); }

void EngineTest::frame(double realSeconds) { engine_->frame(realSeconds); }

void EngineTest::wait(double seconds) {
  // Rounds to whole frames but runs at least one, even for a wait of 0.
  for (long i = std::max(1L, std::lround(seconds / kFrame)); i > 0; --i) frame();
}

const Template& EngineTest::templateOf(std::string_view json) {
  // Each template is allocated on its own, so references handed out earlier stay valid when the
  // vector grows.
  return *templates_.emplace_back(std::make_unique<Template>("Test", parseJson(json)));
}

Object& EngineTest::make(std::string_view json, Handle<Object> parent) {
  return scene().instantiate(templateOf(json), parent);
}

std::vector<std::string> EngineTest::takeErrors() {
  const auto& lines = errorLog().lines();
  // The exchange gives the old count and stores the new one: with 2 taken and 5 lines logged, the
  // last 3 are returned and the next call starts after them.
  return {lines.begin() + ptrdiff_t(std::exchange(errorsTaken_, lines.size())), lines.end()};
}

}  // namespace engine
