#include "backends/ads/local_mediation.h"

#include "backends/ads/test_ad_panel.h"
#include "backends/overlay.h"
#include "backends/stand_in.h"
#include "engine/base/per_application.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace dravelund {

namespace {

Vec2 AnchorOf(BannerPosition position) {
    // Indexed by the enum's value, so the entries must keep the order of BannerPosition: value 4
    // gives {0, 0.5}.
    static constexpr Vec2 anchors[] = {{0, 1},   {0.5, 1}, {1, 1},   {0.5, 0.5}, {0, 0.5},
                                       {1, 0.5}, {0, 0},   {0.5, 0}, {1, 0}};
    return anchors[static_cast<int>(position)];
}

} // namespace

IMediation& Mediation() {
    return PerApplication<LocalMediation>();
}

void LocalMediation::Initialize(const MediationOptions& options) {
    Options = options;
    StartRoutine(ReportStart());
}

Routine LocalMediation::ReportStart() {
    Initialized.Raise(co_await StandIn::Succeeds("mediation"));
}

void LocalMediation::SetLocalExtraParameter(const std::string& unit, const std::string& key,
                                            std::optional<std::string> value) {
    if (value)
        ExtraParameters[{unit, key}] = *value;
    else
        ExtraParameters.erase({unit, key});
}

void LocalMediation::Load(AdFormat format, const std::string& unit) {
    StartRoutine(Fetch(format, unit));
}

// The unit is taken by value because the routine can outlive the caller's string.
Routine LocalMediation::Fetch(AdFormat format, std::string unit) {
    if (!co_await StandIn::Succeeds("adLoad")) co_return Callbacks(format).LoadFailed.Raise({204, "No fill"});
    const AdInfo ad{.AdUnitId = unit,
                    .Format = EnumName(format),
                    .NetworkName = "Local",
                    .NetworkPlacement = "test",
                    .CreativeId = Format("test-{0}", ++_served)};
    _loaded[unit] = ad;
    Callbacks(format).Loaded.Raise(ad);
    // Banners never pass through Play, so their revenue is reported on loading.
    if (format == AdFormat::Banner) Callbacks(format).RevenuePaid.Raise(ad);
}

void LocalMediation::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    // Extracting uses the ad up, even if showing it then fails. A second Show without a Load ends
    // in DisplayFailed, with only the unit and placement filled in.
    const auto loaded = _loaded.extract(unit);
    AdInfo ad = loaded ? loaded.mapped() : AdInfo{.AdUnitId = unit};
    ad.Placement = placement;
    StartRoutine(Play(format, ad, bool(loaded)));
}

Routine LocalMediation::Play(AdFormat format, AdInfo ad, bool wasLoaded) {
    const AdCallbacks& callbacks = Callbacks(format);
    if (!co_await StandIn::Succeeds("adShow") || !wasLoaded)
        co_return callbacks.DisplayFailed.Raise(ad, {-1, "The ad could not be shown"});

    const bool isRewarded = format == AdFormat::Rewarded;
    const Ref<TestAdPanel> panel = ShowOverlay(
        LoadTemplate<TestAdPanel>(isRewarded ? "ui/stand_ins/ad/rewarded" : "ui/stand_ins/ad/interstitial"));
    panel->Clicked.Subscribe(this, [&callbacks, ad] { callbacks.Clicked.Raise(ad); });
    callbacks.Displayed.Raise(ad);
    callbacks.RevenuePaid.Raise(ad);

    co_await WaitUntil([&] { return panel->IsWatched() || panel->IsClosed(); });
    // The reward is due once the ad is watched, before it is closed; closing early earns none. Its
    // own routine keeps a slow answer from holding up Hidden.
    if (isRewarded && panel->IsWatched()) StartRoutine(Reward(ad));
    co_await WaitUntil([&] { return panel->IsClosed(); });
    panel->GetObject().Destroy();
    callbacks.Hidden.Raise(ad);
}

Routine LocalMediation::Reward(AdInfo ad) {
    if (co_await StandIn::Succeeds("adReward")) Callbacks(AdFormat::Rewarded).RewardReceived.Raise(ad);
}

void LocalMediation::CreateBanner(const std::string& unit, BannerPosition position, Color background) {
    if (_banner) _banner->Destroy();
    _banner = ShowOverlay(LoadTemplate("ui/stand_ins/ad/banner"));
    const Ref<Image> strip = _banner->GetComponentInChildren<Image>();
    const Vec2 anchor = AnchorOf(position);
    strip->SetColor(background);
    // Equal anchors and pivot hold the strip against its edge or corner: {0.5, 0} pins the middle
    // of one side.
    strip->GetRect().SetAnchors(anchor, anchor);
    strip->GetRect().SetPivot(anchor);
    // Visibility chosen before the banner existed applies now.
    _banner->SetActive(_isBannerVisible);
    Load(AdFormat::Banner, unit);
}

void LocalMediation::SetBannerVisible(const std::string&, bool visible) {
    _isBannerVisible = visible;
    if (_banner) _banner->SetActive(visible);
}

} // namespace dravelund
