/*
 * Shows posters on a card and changes them after enough time on screen or on a tap. `Connect` must
 * come before `Load`, which needs both the source of posters and the listener.
 */
#include "ads/house/HouseBanner.h"

#include <utility>

#include "ads/house/HouseAdverts.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Controls.h"

namespace TorvFramework {

REGISTER_COMPONENT(HouseBanner);

void HouseBanner::Connect(HouseAdverts& source, std::function<void(AdEvent)> onEvent) {
  house = source;
  listener = std::move(onEvent);
  card->require<engine::Button>().onClick.add(*this, [this] {
    listener(AdEvent::Clicked);
    Load();
  });
}

void HouseBanner::Load() {
  house->NextPoster().PutOn(*card);
  loaded = true;
  seen = false;
  shownFor = 0;
  // Applies a wish that `SetVisible` noted before there was a poster to show.
  SetVisible(wanted);
  listener(AdEvent::Loaded);
}

void HouseBanner::SetVisible(bool visible) {
  wanted = visible;
  card->setActive(wanted && loaded);
}

void HouseBanner::Remove() {
  SetVisible(false);
  object().destroy();
}

engine::vec2 HouseBanner::SizeInPixels() const {
  return card->require<engine::Frame>().screenRect().size();
}

void HouseBanner::onFrame() {
  if (!card->isActive()) return;
  // `Load` clears `seen`, so each poster is reported once, in the first frame in which its card is
  // active.
  if (!std::exchange(seen, true)) listener(AdEvent::Paid);
  shownFor += engine::realDeltaTime();
  if (shownFor >= refreshEvery) Load();
}

}  // namespace TorvFramework
