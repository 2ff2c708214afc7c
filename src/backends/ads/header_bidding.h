#pragma once

#include "backends/ads/mediation.h"
#include "engine/base/math.h"
#include "engine/routines/routine.h"

namespace dravelund {

struct BidRequest {
    enum class Kinds { Banner, Video, Interstitial };

    Kinds Kind{};
    std::string SlotId;
    Vec2i Size{};
};

// The raw bid, or why there is none.
using BidAnswer = std::variant<std::string, AdError>;

struct HeaderBiddingOptions {
    std::string AppId, MediationNetwork, RichMediaPolicy;
    std::vector<std::string> RichMediaVersions;
    bool Logging = false, UseGeoLocation = false;
};

// The library that asks one ad network for a bid ahead of the mediation's auction.
class IHeaderBidding {
public:
    virtual ~IHeaderBidding() = default;

    virtual void Initialize(const HeaderBiddingOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual bool UsesLocation() const = 0;
    virtual std::string Version() const = 0;
    virtual Task<BidAnswer> Request(BidRequest request) = 0;
};

// This machine's, which answers as the stand-in "bids".
IHeaderBidding& HeaderBidding();

} // namespace dravelund
