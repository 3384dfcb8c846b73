#include "core/SavePlayerPrefs.h"

#include <charconv>

#include "engine/storage/Preferences.h"

namespace Vornak::Quenlor {

namespace {

std::string UnlockKey(std::string_view titanId) {
  return fmt::format("{}_UnlockAtTotalSeconds", titanId);
}

}  // namespace

void SavePlayerPrefs::EvenFirstTimePlayGame() {
  Preferences& store = preferences();
  if (store.has(FirstTimePlayGame)) return;
  store.setInt(FirstTimePlayGame, 1);
  store.setInt(sound_State, 1);
  store.setFloat(effect_Volume, 60);
  store.setFloat(button_Volume, 60);
  store.setInt(effect_IsOn, 1);
  store.setInt(fire_IsOn, 1);
}

void SavePlayerPrefs::SetTimeUnlockTitan(std::string_view titanId) {
  preferences().setString(UnlockKey(titanId),
                          std::to_string(TimeStaticMgr::GetTotalTimeInSeconds()));
}

int64_t SavePlayerPrefs::GetTimeUnlockTitan(std::string_view titanId) {
  std::string key = UnlockKey(titanId);
  std::string text = preferences().getString(key);
  int64_t time = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  // An unlock from the future (a clock set back, or a damaged store) is taken as one of now, and
  // stored so, so that it lasts seven days at most however often it is read.
  int64_t now = TimeStaticMgr::GetTotalTimeInSeconds();
  if (time > now) {
    time = now;
    preferences().setString(key, std::to_string(now));
  }
  return time;
}

}  // namespace Vornak::Quenlor
