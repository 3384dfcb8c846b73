#pragma once

#include <memory>

#include "ads/services/ConsentService.h"
#include "engine/scene/OneInScene.h"

/// Loads the consent form at start, so that it is at hand when the menu asks for it.
/// A second copy takes the place.
class GDPR : public engine::OneInScene<GDPR, engine::SecondCopy::takesOver> {
 public:
  /// Does nothing unless the form has loaded and the player has yet to answer.
  void ShowConsendForm();

  void onCreate() override;

 private:
  void RequestConsendForm();

  std::shared_ptr<TorvFramework::ConsentForm> consentFormCache;
};
