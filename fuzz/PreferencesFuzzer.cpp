// Puts any bytes in the place of the preferences file and opens the store on it. A file that the
// store cannot read must be set aside whole, with one error line; one that it reads must take a
// new value, save and read back.

#include <filesystem>

#include "Fuzz.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

struct Folder {
  engine::TemporaryFolder folder;
  fs::path file = folder.path() / "preferences.json";
  fs::path aside = folder.path() / "preferences.json.corrupt";
  engine::ErrorLog errors;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder scratch;
  const std::string_view text = TextOf(data, size);
  Promise(!engine::writeFileAtomically(scratch.file, text), "the scratch file can be written");

  const int errorsBefore = scratch.errors.count();
  {
    Preferences store(scratch.folder.path());
    const bool setAside = scratch.errors.count() > errorsBefore;
    Promise(scratch.errors.count() <= errorsBefore + 1, "a damaged file costs one error line");
    Promise(fs::exists(scratch.file) != setAside, "only a damaged file is moved");
    if (setAside)
      Promise(engine::readFile(scratch.aside) == text, "a damaged file is set aside whole");
    for (const char* key : {"", "a", "0", "tutorialComplete", "volume"}) {
      (void)store.getInt(key, -1);
      (void)store.getFloat(key, -1);
      (void)store.getString(key, "?");
    }
    store.setInt("fuzz.probe", 7);
  }
  {
    const int errorsSaved = scratch.errors.count();
    Preferences reopened(scratch.folder.path());
    Promise(scratch.errors.count() == errorsSaved, "what the store saved reads back");
    Promise(reopened.getInt("fuzz.probe") == 7, "a value outlasts the store");
  }
  std::error_code ignored;
  fs::remove(scratch.aside, ignored);
  fs::remove(scratch.file, ignored);
  return 0;
}
