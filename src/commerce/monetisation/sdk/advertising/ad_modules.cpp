/*
 * Passes the stages that an ad module reports on to their events, and keeps the state that gives a
 * close its result. A load leaves its creative id, a try to show takes that id and clears the
 * watched flag, and a reward sets the flag only for the same id. The close then reads and clears
 * the flag. A rewarded video may hold its close back for a late reward, and a banner reports a
 * showing only when it is marked ready.
 */
#include "commerce/monetisation/sdk/advertising/ad_modules.h"

#include "engine/base/time.h"

namespace dravelund::TollwickSDK {

using enum AdActionResultType;

AbstractAdActionParams EventAdsImplementor::CreateAdActionParameters(AdActionResultType result) const {
    AbstractAdActionParams params(result);
    params.SetMediationName(ServiceName());
    params.SetAdType(Type());
    return params;
}

AbstractAdActionParams EventAdsImplementor::CreateAdActionParameters(const std::string& placement,
                                                                     AdActionResultType result) const {
    AbstractAdActionParams params = CreateAdActionParameters(result);
    params.SetPlacement(placement);
    return params;
}

void EventAdsImplementor::ResolveDependencies(ServiceLocator&) {}

void EventAdsImplementor::Invoke_OnAdRequested(AbstractAdActionParams params) {
    OnAdRequested.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdTryShow(AbstractAdActionParams params) {
    // A reward that came too late for its own ad must not pay for the next, whether before or during it.
    _shownCreativeId = _lastLoadedCreativeId;
    _isFullyWatched = false;
    params.SetCreativeId(_shownCreativeId);
    OnAdTryShow.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdClick(AbstractAdActionParams params) {
    OnAdClick.Raise(params);
}

void EventAdsImplementor::Invoke_OnImpressionDataReceive(AbstractAdActionParams params) {
    OnImpressionDataReceive.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdRespond(AbstractAdActionParams params) {
    _lastLoadedCreativeId = params.CreativeId();
    OnAdRespond.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdShow(AbstractAdActionParams params) {
    OnAdOpened.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdHide(AbstractAdActionParams params) {
    Close(std::move(params), Success);
}

void EventAdsImplementor::Close(AbstractAdActionParams params, AdActionResultType unwatched) {
    // Taking the flag with exchange makes one reward count for one close: a second close without a
    // new reward gets `unwatched`.
    params.SetActionResultType(std::exchange(_isFullyWatched, false) ? Success : unwatched);
    OnAdClosed.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(AbstractAdActionParams params) {
    // With A showing, a reward for B leaves the flag as it was, and `|=` keeps it from wiping out
    // one that A has already earned. The event is raised in both cases.
    _isFullyWatched |= params.CreativeId() == _shownCreativeId;
    OnAdFullyWatch.Raise(params);
}

void EventAdsImplementor::Invoke_OnAdNeeded(AbstractAdActionParams params) {
    OnAdNeeded.Raise(params);
}

void EventAdsImplementor::AdNeeded(const std::string& placement) {
    Invoke_OnAdNeeded(CreateAdActionParameters(placement, Unknown));
}

void InterstitialModuleImplementor::Invoke_OnAdNeeded(AbstractAdActionParams params) {
    if (!IsInterstitialAvailable()) params.SetActionResultType(NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(std::move(params));
}

void RewardedVideoModuleImplementor::Invoke_OnAdNeeded(AbstractAdActionParams params) {
    if (!IsVideoAvailable()) params.SetActionResultType(NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(std::move(params));
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(AbstractAdActionParams params) {
    // A reward that came before the close settles it at once as Success. Otherwise the record is
    // kept, and either the reward or the end of the 0.5 s wait sends it.
    if (IsFullyWatched()) return Close(std::move(params), Skip);
    _pendingClose = std::move(params);
    _fullyWatchWaiter = StartRoutine(CloseAfterDelay());
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(AbstractAdActionParams params) {
    EventAdsImplementor::Invoke_OnAdFullyWatch(std::move(params));
    if (!_pendingClose || !IsFullyWatched()) return;
    // Without this the wait would run on and call ClosePending again, which would then dereference
    // an empty optional.
    _fullyWatchWaiter.Stop();
    ClosePending();
}

Routine RewardedVideoModuleImplementor::CloseAfterDelay() {
    co_await WaitForSecondsRealtime(FullyWatchEventDelay);
    ClosePending();
}

void RewardedVideoModuleImplementor::ClosePending() {
    // Needs a stored close, and takes it out before the event is raised, so that a listener finds
    // none waiting.
    AbstractAdActionParams params = *std::exchange(_pendingClose, std::nullopt);
    Close(std::move(params), Skip);
}

void BannerModuleImplementor::ShowBanner(const std::string& placement) {
    SetCachedPlacement(placement);
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::HideBanner() {
    _isBannerShowInvoked = _isBannerShown = false;
}

void BannerModuleImplementor::Invoke_OnAdRespond(AbstractAdActionParams params) {
    // Read here, like the network name below, because `params` is moved away before they are used.
    const bool hasLoaded = params.Succeeded();
    AbstractAdActionParams shown = CreateAdActionParameters(Success);
    shown.SetAdNetworkName(params.AdNetworkName());
    EventAdsImplementor::Invoke_OnAdRespond(std::move(params));
    if (!hasLoaded) return;
    _lastSuccessfulResponseTime = Time::Realtime();
    // Has to come before Invoke_OnAdShow, which drops a showing that is not ready.
    _isBannerReadyToShow = true;
    shown.SetPlacement(CachedPlacement());
    if (_isBannerShowInvoked) Invoke_OnAdShow(std::move(shown));
}

void BannerModuleImplementor::Invoke_OnAdShow(AbstractAdActionParams params) {
    // The shown flag is set only when the banner is ready, so an early call does not use up the
    // one report. A reload while the banner shows finds the flag true and reports nothing more.
    if (_isBannerReadyToShow && !std::exchange(_isBannerShown, true))
        EventAdsImplementor::Invoke_OnAdShow(std::move(params));
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(AbstractAdActionParams params) {
    StartRoutine(ReceiveImpression(std::move(params)));
}

// An impression is held back this long after a load, so that it follows the report of the showing.
Routine BannerModuleImplementor::ReceiveImpression(AbstractAdActionParams params) {
    // Loaded at 10.0 with an impression at 10.2, this waits 10.0 + 0.5 - 10.2 = 0.3 s.
    co_await WaitForSecondsRealtime(_lastSuccessfulResponseTime + ImpressionMaxWaitingThreshold - Time::Realtime());
    EventAdsImplementor::Invoke_OnImpressionDataReceive(std::move(params));
}

} // namespace dravelund::TollwickSDK
