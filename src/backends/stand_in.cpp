#include "backends/stand_in.h"

#include "engine/base/ordered_map.h"
#include "engine/base/per_application.h"

namespace dravelund {
namespace {

struct Modes {
    Modes() {
        for (const char* service :
             {"online", "platformSignIn", "signIn", "cloud", "leaderboard", "store", "analytics", "attribution",
              "consent", "consentForm", "webView", "mediation", "bids", "adLoad", "adShow", "adReward"})
            ByService[service];
    }

    OrderedMap<std::string, StandInMode> ByService;
};

StandInMode& ModeOf(const std::string& service) {
    return PerApplication<Modes>().ByService.At(service);
}

} // namespace

Routine StandIn::Answer(std::string service) {
    if (!co_await Succeeds(service)) throw Error("The {0} service did not answer", service);
}

Task<bool> StandIn::Succeeds(std::string service) {
    co_await NextFrame();
    co_await WaitWhile([&] { return ModeOf(service) == StandInMode::Stall; });
    if (ModeOf(service) == StandInMode::Late) co_await WaitForSecondsRealtime(LateSeconds);
    co_return ModeOf(service) != StandInMode::Fail;
}

void StandIn::SetMode(const std::string& service, StandInMode mode) {
    ModeOf(service) = mode;
}

} // namespace dravelund
