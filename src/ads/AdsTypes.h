#pragma once

#include "engine/base/NamedEnum.h"

NAMED_ENUM(AdsNetwork, Direct, Mediated);
NAMED_ENUM(AdsType, Banner, Interstitial, RewardVideo, OpenAd, CollapBanner, NativeAds, MRecBanner);
/// The variant of a placement.
NAMED_ENUM(AdditionAdsType, General);
/// The steps of a waterfall, from the cheapest up.
NAMED_ENUM(AdsTierLevel, Basic, Tier2, Tier3, Tier4);

enum class AdsPlatform { Android, IOS };
/// Why the application last went to the background.
enum class CauseLeaveGame { None, RateGame, ShowAds };
