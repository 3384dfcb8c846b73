/*
 * Adapts the house adverts to the interface of the direct network. Each advert object wraps its
 * listener in a relay, which turns an `AdEvent` into a `DirectEvent` and posts it for a later
 * frame. Loads are answered through `Post` as well, so a caller is never called back from inside
 * its own call. A banner and a native advert take posters when they load or are made, a
 * full-screen one only when it is shown.
 */
#include "ads/house/HouseDirect.h"

#include <utility>

namespace TorvFramework {
namespace {

using House = engine::Handle<HouseAdverts>;

// Carries the events of one advert to its listener, later, and only while the advert exists.
template <class Interface>
class HouseAd : public Interface {
 public:
  explicit HouseAd(House adverts) : house(adverts) {}

  // Replaces the function inside the shared storage, not the storage itself, so relays that were
  // handed out earlier reach the new listener.
  void SetListener(DirectAd::Listener replacement) override { *listener = std::move(replacement); }

 protected:
  HouseAdverts::Listener Relay() const {
    // Only a weak pointer to the listener is captured. A relay may be kept by a banner or a
    // full-screen advert on screen, and must not keep the listener alive once its owner has gone.
    return [house = house, weakListener = std::weak_ptr(listener)](AdEvent kind) {
      DirectEvent event{kind};
      if (kind == AdEvent::OpenFailed) event.error = HouseAdverts::kAlreadyShowing;
      if (kind == AdEvent::Paid) event.value = {.micros = 0, .currencyCode = "USD"};
      house->Post([weakListener, event] {
        // The lock fails if the advert was destroyed after the event was posted. The second test
        // covers an advert whose listener was never set.
        if (const auto held = weakListener.lock(); held && *held) (*held)(event);
      });
    };
  }

  House house;

 private:
  std::shared_ptr<DirectAd::Listener> listener = std::make_shared<DirectAd::Listener>();
};

class Banner : public HouseAd<BannerView> {
 public:
  // `Relay` can be called here because the base class, which holds the listener's storage, is
  // built before `banner`.
  Banner(House adverts, AdPosition position)
      : HouseAd(adverts), banner(house->CreateBanner(position, Relay())) {}
  ~Banner() override {
    // The scene may have destroyed the banner before this object goes, and then the handle is
    // empty.
    if (banner) banner->Remove();
  }

  void Load(const AdRequest&) override {
    banner->Load();
    // A `HouseBanner` starts out unwanted, so without this call a loaded one would stay hidden. A
    // `SetVisible(false)` made before the load is still respected.
    banner->SetVisible(!hidden);
  }
  void SetVisible(bool visible) override {
    hidden = !visible;
    banner->SetVisible(visible);
  }
  float WidthInPixels() const override { return banner->SizeInPixels().x; }
  float HeightInPixels() const override { return banner->SizeInPixels().y; }

 private:
  engine::Handle<HouseBanner> banner;
  bool hidden = false;
};

class FullScreen : public HouseAd<FullScreenAd> {
 public:
  FullScreen(House adverts, AdsType kind, std::string unit)
      : HouseAd(adverts), type(kind), unitId(std::move(unit)) {}

  bool CanShow() const override { return !shown; }
  std::string ResponseInfo() const override { return "house advert for " + unitId; }

  // `shown` takes the answer of `ShowFullScreen`. If another advert is in the way it stays false,
  // and this one can be shown later; once it has been on screen it cannot be shown again.
  void Show(std::function<void()> onReward) override {
    if (shown) return;
    // The analyser loses the listener's storage inside std::function and reports it leaked.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    shown = house->ShowFullScreen(
        type, [house = house, relay = Relay(), onReward = std::move(onReward)](AdEvent kind) {
          // The reward is posted apart from the relay, so it is paid even if the advert object has
          // been released by the next frame.
          if (kind == AdEvent::RewardEarned && onReward) house->Post(onReward);
          relay(kind);
        });
  }
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

 private:
  AdsType type;
  std::string unitId;
  bool shown = false;
};

class Native : public HouseAd<NativeAd> {
 public:
  // Copies the poster, so headline and body belong together however many posters are handed out
  // afterwards.
  explicit Native(House adverts) : HouseAd(adverts), poster(house->NextPoster()) {}

  std::string Headline() const override { return poster.title; }
  std::string Body() const override { return poster.slogan; }
  void RecordClick() override { Relay()(AdEvent::Clicked); }
  void RecordImpression() override {
    if (!std::exchange(seen, true)) Relay()(AdEvent::Paid);
  }

 private:
  Poster poster;
  bool seen = false;
};

}  // namespace

void HouseDirect::Initialize(std::function<void()> onInitialized) {
  house->Post(std::move(onInitialized));
}

std::shared_ptr<BannerView> HouseDirect::CreateAdaptiveBanner(const std::string&,
                                                              AdPosition position) {
  return std::make_shared<Banner>(house, position);
}

void HouseDirect::LoadFullScreen(AdsType type, const std::string& unitId, const AdRequest&,
                                 Completion<FullScreenAd> completion) {
  // The advert is made at once and bound into the posted call, which keeps it alive until the
  // completion receives it.
  house->Post(std::bind_front(std::move(completion),
                              std::make_shared<FullScreen>(house, type, unitId), ""));
}

void HouseDirect::LoadNative(const std::string&, const AdRequest&,
                             Completion<NativeAd> completion) {
  house->Post(std::bind_front(std::move(completion), std::make_shared<Native>(house), ""));
}

}  // namespace TorvFramework
