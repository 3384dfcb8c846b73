/*
 * Checks where the program looks for its assets, using folders made in a temporary prefix. Each
 * row creates some of the possible places, and the search from the program's folder must either
 * return the right one or throw.
 */
#include <gmock/gmock.h>

#include "app/AssetFolder.h"
#include "engine/storage/Files.h"

namespace Vornak::Quenlor {

namespace {

namespace fs = std::filesystem;

// A build folder has its content beside the executable; an installed copy in <prefix>/share.
TEST(AssetFolder, IsFoundBesideTheProgramOrWhereItIsInstalled) {
  struct Case {
    const char* what;
    std::vector<const char*> folders;  ///< Under the prefix.
    const char* found;                 ///< None if it is an error.
  };
  for (const Case& row : std::initializer_list<Case>{
           {"a build folder", {"bin/assets"}, "bin/assets"},
           {"an installed copy", {"share/quenlor/assets"}, "share/quenlor/assets"},
           {"both: the one beside it", {"bin/assets", "share/quenlor/assets"}, "bin/assets"},
           {"neither", {}, nullptr}}) {
    engine::TemporaryFolder prefix;
    // Made in every row, so the program's own folder exists even where no assets do.
    fs::create_directories(prefix.path() / "bin");
    for (const char* folder : row.folders) fs::create_directories(prefix.path() / folder);
    const fs::path program = prefix.path() / "bin";
    if (row.found) {
      // Paths are compared as text, so the result must have its ".." resolved: bin/../share has to
      // come back as share.
      EXPECT_EQ(FindAssetFolder(program, "../share/quenlor/assets"), prefix.path() / row.found)
          << row.what;
    } else {
      // The message must name the installed place in full, so that a user can see where assets
      // were expected.
      EXPECT_THAT([&] { FindAssetFolder(program, "../share/quenlor/assets"); },
                  testing::ThrowsMessage<std::runtime_error>(
                      testing::HasSubstr((prefix.path() / "share/quenlor/assets").string())))
          << row.what;
    }
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
