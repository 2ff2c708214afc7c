#include "backends/ads/header_bidding.h"

#include "backends/stand_in.h"
#include "engine/base/format.h"
#include "engine/base/per_application.h"

namespace dravelund {

namespace {

class LocalHeaderBidding : public IHeaderBidding {
public:
    void Initialize(const HeaderBiddingOptions& options) override { _options = options; }
    bool IsInitialized() const override { return _options.has_value(); }
    bool IsTestMode() const override { return true; }
    bool UsesLocation() const override { return _options && _options->UseGeoLocation; }
    std::string Version() const override { return "local"; }

    Task<BidAnswer> Request(BidRequest request) override {
        if (co_await StandIn::Succeeds("bids")) co_return Format("test bid: {0}", request.Kind);
        co_return AdError{204, "No bid"};
    }

private:
    // Empty until Initialize, so it doubles as the initialised flag; until then UsesLocation() is
    // false whatever the options will say.
    std::optional<HeaderBiddingOptions> _options;
};

} // namespace

IHeaderBidding& HeaderBidding() {
    return PerApplication<LocalHeaderBidding>();
}

} // namespace dravelund
