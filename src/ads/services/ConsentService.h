#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TorvFramework {

/// Obtained means that the player has answered, whichever way.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

enum class DebugGeography { Disabled, EEA };

struct ConsentRequest {
  bool underAgeOfConsent = false;
  /// The test devices are treated as if they were there.
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

/// The text of an error, or nothing when all went well.
using ConsentError = std::optional<std::string>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(std::function<void(const ConsentError&)> onDismissed) = 0;
};

/// Finds out whether the player must be asked for consent, and supplies the form that asks.
/// Completions run later, on the main thread.
class ConsentService {
 public:
  using FormCompletion = std::function<void(std::shared_ptr<ConsentForm>, const ConsentError&)>;

  virtual ~ConsentService() = default;
  virtual void Update(const ConsentRequest& request,
                      std::function<void(const ConsentError&)> completion) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual void LoadForm(FormCompletion completion) = 0;
};

}  // namespace TorvFramework
