/*
 * Lets a script show ads, buy products and check what the game recorded for analytics, and gives
 * the consent that a launch into a named scene needs. Both the `recorded` condition and the values
 * filled into other conditions read the journal from the data folder afresh at each call, so a
 * waiting step sees lines written since its last try.
 */
#include "playtest/publisher.h"

#include "backends/analytics/analytics_journal.h"
#include "backends/consent_platform.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"

namespace dravelund::playtest {

namespace {

// A map needs only to hold what is wanted.
bool Matches(const Node* found, const Node& wanted) {
    // A null node stands for a missing key, so a wanted key that the record lacks makes the whole
    // match fail. Scalars are compared as text: a wanted 1 does not match a recorded 1.0.
    if (!found) return false;
    if (!wanted.IsMap()) return found->IsScalar() && found->Text == wanted.AsText();
    return std::ranges::all_of(wanted.Items, [&](const Node& item) { return Matches(found->Find(item.Key), item); });
}

Objection WasRecorded(Session& game, const Node& wanted) {
    AllowOnly(wanted, {"event", "backend", "properties", "times"});
    Node pattern = wanted;
    // The short form `recorded: NAME` becomes the pattern `{event: NAME}`, so both forms are
    // matched in the same way.
    if (!wanted.IsMap()) (pattern = Node::Map()).Add("event", wanted);
    // Read as the enum and written back by EnumName, so that the comparison uses the enum's own
    // spelling.
    if (const Node* backend = wanted.Find("backend"))
        pattern.Find("backend")->Text = EnumName(As<AnalyticsBackend>(*backend));
    // The count is no part of a record; left in the pattern, it would be looked for there and
    // nothing would match.
    pattern.Remove("times");

    const auto count = std::ranges::count_if(AnalyticsJournal::Read(game.Options().DataFolder),
                                             [&](const Node& record) { return Matches(&record, pattern); });
    const Node* times = wanted.Find("times");
    // With `times` the count must be exact: three records object to `times: 2`, and `times: 0`
    // demands that there are none. Without it, one record is enough.
    if (times ? count == As<int>(*times) : count > 0) return std::nullopt;
    const Node* event = pattern.Find("event");
    return Format("{0} has been recorded so {1} times", event ? event->Text : "an event", count);
}

void ShowAd(Script& script, const Node& step) {
    AllowOnly(step, {"rewarded", "interstitial"});
    IAdsService& ads = script.Game.Resolve<IAdsService>();
    if (const Node* placement = step.Find("rewarded"))
        ads.ShowReward({}, {}, placement->AsText());
    else
        ads.ShowInterstitial({}, {}, Required(step, "interstitial").AsText());
    script.Game.RunFrames(2);
}

// Leaves the store's answer to the steps that follow.
void Buy(Script& script, const Node& step) {
    IIapService& store = script.Game.Resolve<IIapService>();
    const AssetRef<IapProductData> product = store.ProductRegistry().TryGetProduct(step.AsText());
    if (!product) step.Fail("the store has no product of that id");
    // Fails at once instead of waiting, so a script that buys early has to wait for the store
    // first.
    if (!store.IsInitialized.Value()) step.Fail("the store has not given its prices yet");
    store.Purchase(*product, "playtest", nullptr);
    script.Game.RunFrames(2);
}

} // namespace

// Session::EnsureRunning calls this before LaunchGame, and only when the session names a scene to
// start in.
void GiveConsent() {
    TollwickSDK::PrivacyPolicyService service;
    service.AcceptPrivacyPolicy();
    service.AcceptTcfPrivacyPolicy();
    LocalConsentPlatform::StoreChoice(true);
}

std::vector<Node> RecordedEvents(const std::filesystem::path& dataFolder, std::string_view event,
                                 std::string_view backend) {
    std::vector<Node> records = AnalyticsJournal::Read(dataFolder);
    // Erasing keeps the order of the journal, which is why FillRecordedValues can take the last
    // record as the newest.
    std::erase_if(records, [&](const Node& record) {
        return record.Find("event")->Text != event || (!backend.empty() && record.Find("backend")->Text != backend);
    });
    return records;
}

Objection FillRecordedValues(const std::filesystem::path& dataFolder, Node& condition) {
    // Both keys are needed to mark a value to fill in, so a `recorded` condition's own map, which
    // has `properties` instead, is left as it is.
    if (condition.IsMap() && condition.Find("recorded") && condition.Find("property")) {
        AllowOnly(condition, {"recorded", "property", "times", "plus", "backend"});
        const std::string& event = condition.Find("recorded")->AsText();
        const std::vector<Node> records =
            RecordedEvents(dataFolder, event, ValueOr<std::string>(condition, "backend", ""));
        // No record yet is an objection, which Script::Await tries again; a record without a
        // number there is a failure, which ends the wait.
        if (records.empty()) return Format("{0} has not been recorded", event);
        const std::string& path = condition.Find("property")->AsText();
        const Node* found = Follow(records.back(), "properties." + path);
        const auto number = found && found->IsScalar() ? ParseNumber<double>(found->Text) : std::nullopt;
        if (!number) condition.Fail("the newest {0} has no number at {1}", event, path);
        // Multiplied first, then added to: a recorded 10 with `times: 2` and `plus: 1` gives 21.
        const double value = *number * ValueOr(condition, "times", 1.0) + ValueOr(condition, "plus", 0.0);
        condition.Kind = Node::Kinds::Plain;
        condition.Text = Format("{0}", value);
        // Cleared last, because `event` and `path` refer to texts inside these items. The node
        // keeps its key, so its parent still finds the value under the same name.
        condition.Items.clear();
        return std::nullopt;
    }
    for (Node& item : condition.Items)
        if (Objection objection = FillRecordedValues(dataFolder, item)) return objection;
    return std::nullopt;
}

void AddPublisherWords(Vocabulary& words) {
    words.Steps["ad"] = ShowAd;
    words.Steps["buy"] = Buy;
    words.Conditions["recorded"] = WasRecorded;
}

} // namespace dravelund::playtest
