/*
 * Creates the game's own adverts from templates and gives each its posters. A full-screen advert
 * is kept in a handle that all instances share, which is how a second one is refused while the
 * first is active.
 */
#include "ads/house/HouseAdverts.h"

#include <utility>

#include "ads/services/Later.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace TorvFramework {

REGISTER_COMPONENT(HouseAdverts);

namespace {

engine::Object& Instantiate(std::string_view name) {
  return engine::scene().instantiate(
      engine::resources().requireTemplate(fmt::format("Adverts/{}", name)));
}

}  // namespace

void HouseAdverts::read(engine::Fields& fields) {
  fields.require("posters", posters);
  // `NextPoster` takes a remainder by the number of posters, so an empty list would divide by
  // zero.
  if (posters.empty()) throw engine::ContentError("posters: there must be at least one");
}

std::optional<AdsType> HouseAdverts::Showing() {
  // A closing advert is made inactive before its listener hears of it, so that listener can
  // already open the next one.
  if (!fullScreen || !fullScreen->isActive()) return std::nullopt;
  return fullScreen->Type();
}

bool HouseAdverts::ShowFullScreen(AdsType type, const Listener& listener) {
  if (Showing()) {
    listener(AdEvent::OpenFailed);
    return false;
  }
  fullScreen = Instantiate(engine::nameOf(type)).require<HouseFullScreen>();
  fullScreen->Open(type, NextPoster(), listener);
  return true;
}

HouseBanner& HouseAdverts::CreateBanner(AdPosition position, Listener listener) {
  const AdsType type = position == AdPosition::Centre ? AdsType::MRecBanner : AdsType::Banner;
  auto& banner = Instantiate(engine::nameOf(type)).require<HouseBanner>();
  banner.Connect(*this, std::move(listener));
  return banner;
}

void HouseAdverts::Post(std::function<void()> action) { start(Later(std::move(action))); }

}  // namespace TorvFramework
