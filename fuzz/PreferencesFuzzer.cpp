// Puts any bytes in the place of the preferences file and opens the store on it. A file that the
// store cannot read whole must be set aside whole, with one error line, and what the store kept
// of it must read back the same once saved. From one that it reads, each value must read as the
// file has it, or as the fallback where it does not fit the type asked for, and read so again
// after the store has saved it with a new value.

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "Fuzz.h"
#include "engine/base/Log.h"
#include "engine/resources/Fields.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Preferences;

constexpr std::string_view kProbe = "fuzz.probe";
constexpr int kIntFallback = -12345;
constexpr float kFloatFallback = -0.5f;
constexpr std::string_view kTextFallback = "?";

void ExpectValues(const Preferences& store, const Json& file) {
  for (const auto& [key, value] : file.items()) {
    if (key == kProbe) continue;
    int whole = kIntFallback;
    float number = kFloatFallback;
    std::string text(kTextFallback);
    if (value.is_number_integer() && std::abs(value.get<double>()) < 1e18) {
      const auto exact = value.get<int64_t>();
      if (std::in_range<int>(exact)) whole = int(exact);
      number = float(exact);
    } else if (value.is_number()) {
      const double real = value.get<double>();
      if (std::abs(real) <= std::numeric_limits<float>::max()) number = float(real);
      if (real == std::trunc(real) && real >= std::numeric_limits<int>::min() &&
          real <= std::numeric_limits<int>::max())
        whole = int(real);
    } else if (value.is_string()) {
      text = value.get<std::string>();
    }
    Promise(store.getInt(key, kIntFallback) == whole, "a whole number reads as it was written");
    Promise(store.getFloat(key, kFloatFallback) == number, "a number reads as it was written");
    Promise(store.getString(key, kTextFallback) == text, "a text reads as it was written");
  }
}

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
  Json file = Json::object();
  bool setAside = false;
  {
    Preferences store(scratch.folder.path());
    setAside = scratch.errors.count() > errorsBefore;
    Promise(scratch.errors.count() <= errorsBefore + 1, "a damaged file costs one error line");
    Promise(fs::exists(scratch.file) != setAside, "only a damaged file is moved");
    if (setAside) {
      Promise(engine::readFile(scratch.aside) == text, "a damaged file is set aside whole");
    } else {
      file = engine::parseJson(text);
      ExpectValues(store, file);
    }
    store.setInt(kProbe, 7);
  }
  if (setAside) {
    // What the store could still read of it has been saved, and must read back the same.
    const auto saved = engine::readFile(scratch.file);
    Promise(saved.has_value(), "what was kept of a damaged file is saved");
    file = engine::parseJson(*saved);
  }
  {
    const int errorsSaved = scratch.errors.count();
    Preferences reopened(scratch.folder.path());
    Promise(scratch.errors.count() == errorsSaved, "what the store saved reads back");
    Promise(reopened.getInt(kProbe) == 7, "a new value outlasts the store");
    ExpectValues(reopened, file);
  }
  std::error_code ignored;
  fs::remove(scratch.aside, ignored);
  fs::remove(scratch.file, ignored);
  return 0;
}
