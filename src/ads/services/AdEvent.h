#pragma once

namespace TorvFramework {

/// What can happen to an advert. A network raises its events on the main thread, and never inside
/// the call that caused them.
enum class AdEvent {
  Loaded,
  LoadFailed,
  Opened,
  OpenFailed,
  Impression,
  Paid,
  Clicked,
  RewardEarned,
  Closed,  ///< Once for each Opened.
};

/// Where a banner or a medium rectangle is asked to sit.
enum class AdPosition { TopRight, Centre, Bottom };

}  // namespace TorvFramework
