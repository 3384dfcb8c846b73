#include "support/GameTest.h"

namespace Vornak::Quenlor {
namespace {

using Content = RunningGameTest;

TEST_F(Content, EveryTemplateCanBeMadeAndRun) {
  float x = -500;
  for (const std::string& path : resources().list("", ".json")) {
    auto isUnder = [&](std::string_view folder) { return path.starts_with(folder); };
    if (std::ranges::any_of(
            std::array{"Layers", "Scene", "Shared/", "Data/", "Terrain/", "Human/HumanInMap/"},
            isUnder))
      continue;
    SCOPED_TRACE(path);
    ASSERT_TRUE(resources().findTemplate(path));
    Object& made = Spawn(path, {x += 2, 0});
    made.setActive(true);
    Handle<Object> handle = made;
    player().wait(0.1);
    player().prepareDrawing();
    if (handle) handle->destroy();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Vornak::Quenlor
