#include "commerce/monetisation/ads/ad_reward_needed_sender_component.h"

#include "commerce/monetisation/ads/ad_placements.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "engine/scene/template.h"

namespace dravelund {

using namespace TollwickSDK;

void AdRewardNeededSenderComponent::Describe(Fields& fields) {
    fields("sendEnabled", _sendEnabled);
    fields("placement", _placement);
    fields.Check([this] { return std::ranges::count(RewardedAdPlacements::Placements, _placement) > 0; },
                 "there is no such rewarded placement");
}

void AdRewardNeededSenderComponent::Send() {
    if (_sendEnabled)
        TollwickAdvertising::IsAdAvailable(AdType::RewardedVideo, _placement);
    else
        _blockedSend = true;
}

void AdRewardNeededSenderComponent::EnableSend() {
    _sendEnabled = true;
    if (std::exchange(_blockedSend, false) && GetObject().ActiveInHierarchy()) Send();
}

void AdRewardNeededSenderComponent::OnEnable() {
    TollwickAdvertising::On().OnAdLoaded.Subscribe(this, [this](AdType type) {
        if (type == AdType::RewardedVideo) Send();
    });
    Send();
}

void AdRewardNeededSenderComponent::OnDisable() {
    TollwickAdvertising::On().OnAdLoaded.Unsubscribe(this);
}

} // namespace dravelund
