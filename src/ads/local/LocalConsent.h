#pragma once

#include <memory>

#include "ads/ServiceSettings.h"
#include "ads/local/LocalRecords.h"
#include "ads/services/ConsentService.h"
#include "engine/scene/Object.h"

namespace TorvFramework {

/// Asks every player once, wherever they are, whether the local records may be kept, in a dialogue
/// that also says which servers the settings make the game talk to.
class LocalConsent : public ConsentService {
 public:
  /// Completions are routines of `owner`.
  LocalConsent(engine::Component& owner, std::shared_ptr<LocalRecords> localRecords,
               const ServiceSettings& settings);

  void Update(const ConsentRequest& request,
              std::function<void(const ConsentError&)> completion) override;
  ConsentStatus Status() const override;
  void LoadForm(FormCompletion completion) override;

 private:
  engine::Handle<engine::Component> host;
  std::shared_ptr<LocalRecords> records;
  std::shared_ptr<ConsentForm> form;
  bool updated = false;
};

}  // namespace TorvFramework
