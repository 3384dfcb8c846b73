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
  std::string text = preferences().getString(UnlockKey(titanId));
  int64_t time = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  return error == std::errc() && end == text.data() + text.size() ? time : -1;
}

}  // namespace Vornak::Quenlor
