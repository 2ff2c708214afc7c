#pragma once

#include <string>

namespace dravelund {

namespace AdsUtility {

// Shows an interstitial if one is ready and the pacing allows it. Players who have bought anything, and those who have
// not yet unlocked the mind, never see one.
void TryShowInter(const std::string& placement);

// Set by a run's result screen whose gold ad went unwatched, so that the next one opens it unasked.
bool ShouldForceShowMidasAd();
void SetShouldForceShowMidasAd(bool force);

} // namespace AdsUtility

} // namespace dravelund
