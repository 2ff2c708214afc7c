#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/namespaces.h"

namespace dravelund {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string AdUnitId, Format, NetworkName, NetworkPlacement, Placement, CreativeId;
    double Revenue = 0;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct MediationOptions {
    std::string SdkKey;
    std::vector<std::string> AdUnitIds;
    bool HasUserConsent = false, IsAgeRestrictedUser = false, DoNotSell = false;
    bool VerboseLogging = false, CreativeDebugger = false;
};

// The stages in the life of an ad. A reward can come before or after Hidden.
struct AdCallbacks {
    Event<const AdInfo&> Loaded, Displayed, Clicked, RevenuePaid, RewardReceived, Hidden;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&, const AdError&> DisplayFailed;
};

// The library that picks among ad networks and shows their ads. It never answers from inside a call.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual void Initialize(const MediationOptions& options) = 0;
    virtual std::string CountryCode() const = 0;
    virtual AdCallbacks& Callbacks(AdFormat format) = 0;
    // For the unit's next auction. Nothing takes the parameter away.
    virtual void SetLocalExtraParameter(const std::string& unit, const std::string& key,
                                        std::optional<std::string> value) = 0;

    // Of full-screen ads. Showing one uses it up.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    // A banner loads and refreshes by itself once it is created.
    virtual void CreateBanner(const std::string& unit, BannerPosition position, Color background) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

    // With whether it succeeded.
    Event<bool> Initialized;
};

// This machine's.
IMediation& Mediation();

} // namespace dravelund
