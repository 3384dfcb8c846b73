/*
 * Runs the consent flow against a service that answers from fields set by the test. Each case
 * fills in the service, hands it over before Create builds the components, then asks for the form
 * and compares how often it was shown and what was logged.
 */
#include "ads/GDPR.h"
#include "ads/ScriptedServices.h"

namespace TorvFramework {
namespace {

struct CountedForm : ConsentForm {
  void Show(std::function<void(const ConsentError&)>) override { ++shows; }
  int shows = 0;
};

struct ScriptedConsent : ConsentService {
  void Update(const ConsentRequest&, std::function<void(const ConsentError&)> done) override {
    // Answers before Update returns, so the test needs no frames between request and result.
    done(updateError);
  }
  ConsentStatus Status() const override { return status; }
  void LoadForm(FormCompletion done) override { done(form, loadError); }

  ConsentError updateError, loadError;
  ConsentStatus status{};
  std::shared_ptr<CountedForm> form = std::make_shared<CountedForm>();
};

using GDPRTest = ScriptedAdsTest;

TEST_F(GDPRTest, ShowsOnlyAFormThatLoadedAndOnlyWhileConsentIsRequired) {
  const struct {
    ConsentError updateError, loadError;
    ConsentStatus status;
    int shows;
  } cases[] = {
      {{}, {}, ConsentStatus::Required, 1},
      {{}, {}, ConsentStatus::NotRequired, 0},
      {"offline", {}, ConsentStatus::Required, 0},
      {{}, "no form", ConsentStatus::Required, 0},
  };
  for (const auto& [updateError, loadError, status, shows] : cases) {
    const auto service = std::make_shared<ScriptedConsent>();
    service->updateError = updateError;
    service->loadError = loadError;
    service->status = status;
    consent = service;
    Create();
    GDPR::instance->ShowConsendForm();
    EXPECT_EQ(service->form->shows, shows);
    // A failed update is logged as its own text, while a failed form load ("no form") logs
    // nothing.
    EXPECT_EQ(TakeErrors(), updateError ? Lines{*updateError} : Lines{});
  }
}

}  // namespace
}  // namespace TorvFramework
