#include "commerce/monetisation/sdk/advertising/ad_modules.h"

#include "commerce/monetisation/sdk/core/routine_utility.h"

namespace dravelund::TollwickSDK {

void EventAdsImplementor::AdNeeded(const std::string& placement) {
    AbstractAdActionParams params(AdAction::Needed,
                                  IsAvailable() ? AdActionResultType::Unknown : AdActionResultType::NotAvailable);
    params.SetPlacement(placement);
    Report(std::move(params));
}

void EventAdsImplementor::Report(AbstractAdActionParams params) {
    params.SetAdType(_type);
    params.SetMediationName(_serviceName);
    // A reward that came too late for its own ad must not pay for the next, whether before or during it.
    switch (params.Action()) {
    case AdAction::Respond: _lastLoadedCreativeId = params.CreativeId(); break;
    case AdAction::TryShow:
        _shownCreativeId = _lastLoadedCreativeId;
        params.SetCreativeId(_shownCreativeId);
        _isFullyWatched = false;
        break;
    case AdAction::FullyWatch: _isFullyWatched |= params.CreativeId() == _shownCreativeId; break;
    case AdAction::Closed: StartRoutine(Close(std::move(params))); return;
    default: break;
    }
    OnAction.Raise(params);
}

Routine EventAdsImplementor::Close(AbstractAdActionParams params) {
    const bool isRewarded = _type == AdType::RewardedVideo;
    if (isRewarded) co_await RoutineUtility::WaitWhile(FullyWatchEventDelay, [this] { return _isFullyWatched; });
    params.SetActionResultType(std::exchange(_isFullyWatched, false) || !isRewarded ? AdActionResultType::Success
                                                                                    : AdActionResultType::Skip);
    OnAction.Raise(params);
}

} // namespace dravelund::TollwickSDK
