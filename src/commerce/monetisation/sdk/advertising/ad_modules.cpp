#include "commerce/monetisation/sdk/advertising/ad_modules.h"

#include "commerce/monetisation/sdk/core/routine_utility.h"

namespace dravelund::TollwickSDK {

void EventAdsImplementor::AdNeeded(const std::string& placement) {
    Report(
        {AdAction::Needed, IsAvailable() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable, placement});
}

void EventAdsImplementor::Report(AdActionParams params) {
    params.Type = _type;
    params.MediationName = _serviceName;
    // A reward that came too late for its own ad must not pay for the next, whether before or during it.
    switch (params.Action) {
    case AdAction::Respond: _lastLoadedCreativeId = params.CreativeId; break;
    case AdAction::TryShow:
        params.CreativeId = _shownCreativeId = _lastLoadedCreativeId;
        _isFullyWatched = false;
        break;
    case AdAction::FullyWatch: _isFullyWatched |= params.CreativeId == _shownCreativeId; break;
    case AdAction::Closed: StartRoutine(Close(std::move(params))); return;
    default: break;
    }
    OnAction.Raise(params);
}

Routine EventAdsImplementor::Close(AdActionParams params) {
    const bool isRewarded = _type == AdType::RewardedVideo;
    if (isRewarded) co_await RoutineUtility::WaitWhile(FullyWatchEventDelay, [this] { return _isFullyWatched; });
    params.ActionResultType =
        std::exchange(_isFullyWatched, false) || !isRewarded ? AdActionResultType::Success : AdActionResultType::Skip;
    OnAction.Raise(params);
}

} // namespace dravelund::TollwickSDK
