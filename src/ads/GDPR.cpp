/*
 * Refreshes the consent state at start, then loads the form and keeps it in `consentFormCache`.
 * ShowConsendForm relies on that chain having finished, because it never starts a load itself.
 */
#include "ads/GDPR.h"

#include <utility>

#include "ads/AdServices.h"
#include "engine/base/Log.h"

using namespace TorvFramework;

REGISTER_COMPONENT(GDPR);

void GDPR::onCreate() {
  RequestConsendForm();
  takePlace();
}

void GDPR::RequestConsendForm() {
  const AdServices& services = AdServices::Get();
  ConsentRequest request{.underAgeOfConsent = false, .debugGeography = DebugGeography::EEA};
  if (const std::string& id = services.settings.consentTestDeviceId; !id.empty()) {
    request.testDeviceHashedIds.push_back(id);
  }

  // The answers may come after this component has gone, so a handle is captured and tested before
  // the form is stored.
  services.consent->Update(request, [self = engine::Handle(this)](const ConsentError& error) {
    if (error) return engine::logError("{}", *error);
    AdServices::Get().consent->LoadForm([self](auto form, const ConsentError& loadError) {
      if (self && !loadError) self->consentFormCache = std::move(form);
    });
  });
}

void GDPR::ShowConsendForm() {
  if (consentFormCache && AdServices::Get().consent->Status() == ConsentStatus::Required) {
    consentFormCache->Show([](const ConsentError&) {});
  }
}
