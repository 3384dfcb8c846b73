/*
 * Draws single-colour atlases through a `Painter` on a software surface to check when their
 * textures are loaded, freed and loaded again, and how alpha is applied when a picture is read.
 * `Sheet` builds a sheet and, given a colour, writes its atlas files; `Draw` spends one frame on
 * it and returns the pixel that shows. A test keeps one painter throughout, so the order of its
 * draws decides which atlas is freed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/render/Painter.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/resources/Fields.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Atlases wider than a shared page, so that each has a texture of its own, in one colour each.
class TexturesTest : public testing::Test {
 protected:
  static constexpr glm::ivec2 kAtlas{2100, 8};
  static constexpr size_t kAtlasBytes = size_t(kAtlas.x) * kAtlas.y * sizeof(Pixel);

  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder = fs::temp_directory_path() / fmt::format("textures-{}", getpid());
  SoftwareSurface surface;
  // Room for two.
  Painter painter{surface, 2 * kAtlasBytes};

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // With no colour the sheet names its atlases but no file is written, so a draw can succeed only
  // with pixels handed over beforehand.
  std::unique_ptr<SpriteSheet> Sheet(std::string_view name, std::optional<Pixel> color) {
    fs::path file = folder / name;
    auto sheet = std::make_unique<SpriteSheet>(
        fs::path(file).replace_extension(".sheet"),
        parseJson(fmt::format(R"({{"density": 1, "sprites": [{{"name": "all", "box": [0, 0, 4, 4],
            "fine": [2, 2, {0}, 6], "coarse": [2, 2, {0}, 6]}}]}})",
                              kAtlas.x - 2)));
    Bitmap atlas(kAtlas);
    if (color) {
      std::ranges::fill(atlas.pixels, *color);
      for (const fs::path& level : sheet->atlases) EXPECT_TRUE(atlas.save(level));
    }
    return sheet;
  }

  // What a frame that draws only `sheet` over the whole screen shows.
  Pixel Draw(const SpriteSheet& sheet) {
    painter.begin({4, 4});
    painter.sprite(sheet.sprites[0], {}, Color());
    painter.finish();
    return surface.picture().at(2, 2);
  }
};

TEST_F(TexturesTest, AnAtlasLeftUndrawnIsFreedAndReadAgainWhenItIsDrawnAgain) {
  const Pixel red(200, 0, 0, 255), green(0, 200, 0, 255), blue(0, 0, 200, 255),
      yellow(200, 200, 0, 255);
  auto first = Sheet("first", red), second = Sheet("second", green), third = Sheet("third", blue),
       fourth = Sheet("fourth", yellow);
  // Each sheet has its own colour, so old pixels left in a reused texture would show. Three draws
  // make three atlases' worth: a draw loads one level of a sheet, and going over the budget is put
  // right in a later frame.
  EXPECT_EQ(Draw(*first), red);
  EXPECT_EQ(Draw(*second), green);
  EXPECT_EQ(Draw(*third), blue);
  EXPECT_EQ(painter.textures().largeBytes(), 3 * kAtlasBytes);
  // Over its budget, the first, drawn longest ago, is freed, and the fourth may take its texture.
  EXPECT_EQ(Draw(*second), green);
  EXPECT_EQ(painter.textures().largeBytes(), 2 * kAtlasBytes);
  EXPECT_EQ(Draw(*fourth), yellow);
  EXPECT_EQ(Draw(*first), red);
  EXPECT_EQ(Draw(*fourth), yellow);
  EXPECT_EQ(Draw(*third), blue);
  EXPECT_LE(painter.textures().largeBytes(), 3 * kAtlasBytes);
}

TEST_F(TexturesTest, AnAtlasReadAheadIsDrawnWithoutItsFile) {
  const Pixel grey(90, 90, 90, 255);
  auto sheet = Sheet("ahead", std::nullopt);
  // Each level is handed over, so it does not matter which one the draw picks. The promise is
  // fulfilled before its future is taken, so the bitmap is ready at once.
  for (int level = 0; level < kSheetLevels; ++level) {
    std::promise<std::optional<Bitmap>> read;
    Bitmap atlas(kAtlas);
    std::ranges::fill(atlas.pixels, grey);
    read.set_value(std::move(atlas));
    painter.textures().bringIn({sheet.get(), level, read.get_future()});
  }
  EXPECT_EQ(Draw(*sheet), grey);
  EXPECT_EQ(Draw(*sheet), grey);
}

TEST_F(TexturesTest, APictureIsReadPremultiplied) {
  Bitmap file({3, 1});
  file.at(0, 0) = Pixel(200, 100, 50, 255);
  // Alpha 102 is 0.4 of 255, so 200, 100 and 50 are read as 80, 40 and 20; alpha 0 leaves nothing
  // of the colour.
  file.at(1, 0) = Pixel(200, 100, 50, 102);
  file.at(2, 0) = Pixel(200, 100, 50, 0);
  ASSERT_TRUE(file.save(folder / "translucent.png"));
  std::optional<Bitmap> read = Bitmap::load(folder / "translucent.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size, glm::ivec2(3, 1));
  EXPECT_EQ(read->at(0, 0), Pixel(200, 100, 50, 255));
  EXPECT_EQ(read->at(1, 0), Pixel(80, 40, 20, 102));
  EXPECT_EQ(read->at(2, 0), Pixel(0));
  EXPECT_FALSE(Bitmap::load(folder / "missing.png"));
}

}  // namespace
}  // namespace engine
