#pragma once

#include "backends/ads/mediation.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

// Serves test ads: a panel with a countdown, which can be watched or skipped, and a strip for a banner.
// It answers as the stand-ins "mediation", "adLoad", "adShow" and "adReward".
class LocalMediation : public IMediation, public Owner {
public:
    void Initialize(const MediationOptions& options) override;
    std::string CountryCode() const override { return "ZZ"; }
    AdCallbacks& Callbacks(AdFormat format) override { return _callbacks[format]; }
    void SetLocalExtraParameter(const std::string& unit, const std::string& key,
                                std::optional<std::string> value) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return _loaded.contains(unit); }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerPosition position, Color background) override;
    void SetBannerPlacement(const std::string&, const std::string&) override {} // It has no reports to sort.
    void SetBannerVisible(const std::string& unit, bool visible) override;

    // What it has been told, by unit and key for the parameters.
    MediationOptions Options;
    std::map<std::pair<std::string, std::string>, std::string> ExtraParameters;

private:
    Routine ReportStart();
    Routine Fetch(AdFormat format, std::string unit);
    Routine Play(AdFormat format, AdInfo ad, bool wasLoaded);
    Routine Reward(AdInfo ad);

    std::map<AdFormat, AdCallbacks> _callbacks;
    std::map<std::string, AdInfo> _loaded;
    int _served = 0;
    Ref<GameObject> _banner;
    bool _isBannerVisible = false;
};

} // namespace dravelund
