/*
 * Asks for consent with a dialogue of the game's own and keeps the answer in local records.
 * `Update` has to be called before `Status` says anything but unknown; then the status depends on
 * whether an answer is on record. One form is made at construction and handed to every caller of
 * `LoadForm`, and pressing one of its buttons records the answer.
 */
#include "ads/local/LocalConsent.h"

#include <fmt/format.h>

#include <utility>

#include "ads/services/Later.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace TorvFramework {
namespace {

// Names only the requests that have an address. With both set, the sentence asks a server "which
// country you are in and how often to show adverts".
std::string DescribeTraffic(const ServiceSettings& settings) {
  std::vector<std::string_view> asked;
  if (!settings.countryLookupAddress.empty()) asked.emplace_back("which country you are in");
  if (!settings.remoteConfigUrl.empty()) asked.emplace_back("how often to show adverts");
  if (asked.empty()) return "The game sends nothing over the internet.";
  return fmt::format(
      "Whichever you choose, at each start the game asks a server {}. The server sees your IP "
      "address.",
      fmt::join(asked, " and "));
}

class Dialogue : public ConsentForm {
 public:
  Dialogue(std::shared_ptr<LocalRecords> localRecords, std::string trafficText)
      : records(std::move(localRecords)), traffic(std::move(trafficText)) {}

  void Show(std::function<void(const ConsentError&)> onDismissed) override {
    // While the dialogue is up, another call is ignored, and its `onDismissed` is not kept.
    if (shown) return;
    shown = engine::scene().instantiate(engine::resources().requireTemplate("Adverts/Consent"));
    shown->child<engine::Label>("traffic").text = traffic;
    const auto answerOn = [&](std::string_view button, bool accepted) {
      // The handler outlives this call, so it copies the answer and the callback. Only the outer
      // lambda, which is used right here, may capture by reference.
      shown->child<engine::Button>(button).onClick.add(*shown, [this, accepted, onDismissed] {
        // Recorded before `onDismissed`, so that a caller who asks for the status there finds the
        // answer.
        records->SetAnswer(accepted);
        shown->setActive(false);
        shown->destroy();
        onDismissed(std::nullopt);
      });
    };
    answerOn("AcceptConsentButton", true);
    answerOn("DeclineConsentButton", false);
  }

 private:
  std::shared_ptr<LocalRecords> records;
  std::string traffic;
  engine::Handle<engine::Object> shown;
};

}  // namespace

// The parameter has been moved from by the time the form is made, so the form is given the member.
// This relies on `records` being declared before `form`.
LocalConsent::LocalConsent(engine::Component& owner, std::shared_ptr<LocalRecords> localRecords,
                           const ServiceSettings& settings)
    : host(owner),
      records(std::move(localRecords)),
      form(std::make_shared<Dialogue>(records, DescribeTraffic(settings))) {}

void LocalConsent::Update(const ConsentRequest&,
                          std::function<void(const ConsentError&)> completion) {
  // Set at once, so the status is already known when the completion runs later.
  updated = true;
  host->start(Later(std::bind_front(std::move(completion), std::nullopt)));
}

ConsentStatus LocalConsent::Status() const {
  if (!updated) return ConsentStatus::Unknown;
  // What counts is that there is an answer, not which one it is.
  return records->HasAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsent::LoadForm(FormCompletion completion) {
  host->start(Later(std::bind_front(std::move(completion), form, std::nullopt)));
}

}  // namespace TorvFramework
