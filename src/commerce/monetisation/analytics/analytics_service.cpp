/*
 * Routes events to back ends and builds the property groups that describe play time, a stage and a
 * game. Initialize makes the senders; SendEvent then finds the row for the event's class in the
 * table built from code and calls each sender that the row reaches. The authored event filter
 * takes no part in this and is only compared with the table when the configuration is described.
 * Until Initialize has run there are no senders, so a routed event goes nowhere.
 */
#include "commerce/monetisation/analytics/analytics_service.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "ledger/statistics/game_stats.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

namespace dravelund {

void AnalyticsConfiguration::Describe(Fields& fields) {
    fields("enabled", Enabled);
    fields("amplitudeApiKey", _amplitudeApiKey);
    fields("debugAnalyticsConfig", _debugAnalyticsConfig);
    fields("eventFilter", _eventFilter);
    fields.Check([this] { return DifferencesFromRoutingTable().empty(); },
                 "The event filter differs from the routing table in routing_table.cpp");
}

// Compares in both directions and returns the names of the events that disagree; an empty result
// means that the copy matches.
std::vector<std::string> AnalyticsConfiguration::DifferencesFromRoutingTable() const {
    const std::map<std::string, std::set<std::string>> table = RoutingTableByName();
    std::vector<std::string> differences;
    for (const auto& [event, senders] : _eventFilter) {
        std::set<std::string> chosen;
        // Only senders marked true are collected, so one marked false and one left out mean the
        // same.
        for (const auto& [sender, gets] : senders)
            if (gets) chosen.insert(sender);
        if (!table.contains(event) || table.at(event) != chosen) differences.push_back(event);
    }
    // The first loop sees only events that the copy lists, so this one finds those that are in the
    // table alone.
    for (const auto& [event, senders] : table)
        if (!_eventFilter.Contains(event)) differences.push_back(event);
    return differences;
}

AnalyticsService::AnalyticsService(const AnalyticsConfiguration& configuration, IStorageService& storageService)
    : _configuration(configuration),
      _storageService(storageService),
      _debugAnalytics(configuration._debugAnalyticsConfig) {
    PerApplication<Ref<AnalyticsService>>() = this;
}

Ref<IAnalyticsService> AnalyticsService::Instance() {
    return PerApplication<Ref<AnalyticsService>>();
}

void AnalyticsService::Initialize() {
    // The product-analytics client starts first, as its sender is made.
    auto amplitude = std::make_shared<AmplitudeAnalyticsSender>(_configuration._amplitudeApiKey);
    // Filling the list is what makes Initialized() true. Its order is the order in which senders
    // get an event.
    _senders = {std::make_shared<GameAnalyticsSender>(), std::make_shared<AppMetricaAnalyticsSender>(),
                std::make_shared<AppsFlyerAnalyticsSender>(), std::move(amplitude), std::make_shared<HessarySender>()};
}

void AnalyticsService::SendEvent(const BaseAnalyticsEvent& event) {
    if (!_configuration.Enabled) return;
    // typeid gives the event's actual class, not BaseAnalyticsEvent. A class derived from a routed
    // one does not inherit its row and ends at the warning below.
    const auto row = _eventsFilter.find(typeid(event));
    if (row == _eventsFilter.end()) return Log::Warning("Filter don't contains: {0}", TypeName(typeid(event)));
    Guarded([&] {
        for (const auto& entry : _senders)
            if (IAnalyticsSender& sender = *entry; Reaches(row->second, typeid(sender))) sender.SendEvent(event);
    });
}

AnalyticsProperties AnalyticsService::GetPlayTime() const {
    // Read from the stored user data at each call, so an event carries the figures of the moment
    // it was made.
    const UserData& user = _storageService.User().Data();
    return {{"sessions", user.SessionsCount},
            {"in_game_time", user.InGameTime},
            {"games_finished", user.GamesFinished},
            {"games_started", user.GamesStarted},
            {"meta_level", _storageService.StatUpgradeLevels().UpgradesCount()}};
}

AnalyticsProperties AnalyticsService::GetStageStats(const StageStats& stats) {
    return {{"hero_id", stats.HeroId},
            {"map_id", stats.MapId},
            {"stage_id", stats.StageId},
            {"hero_level", stats.HeroLevel},
            {"experience_gained", stats.ExperienceEarned},
            {"damage_dealt", stats.DamageDealt},
            {"damage_received", stats.DamageReceived},
            {"enemies_killed", stats.EnemiesKilled},
            {"stage_time", stats.StageDuration},
            {"dosses", stats.Bosses}, // The back ends know it by this spelling.
            {"killed_bosses", stats.KilledBosses},
            {"gold", stats.GoldEarned},
            {"keys", stats.KeysEarned}};
}

AnalyticsProperties AnalyticsService::GetGameStats(const GameStats& stats) {
    // Equal durations count as horizontal: 300 against 300 gives "Horizontal", 301 vertical
    // against 300 gives "Vertical".
    const bool isVertical = stats.VerticalOrientationDuration > stats.HorizontalOrientationDuration;
    return {{"game_mode", stats.GameMode},
            {"hero_id", stats.HeroId},
            {"hero_lvl", stats.HeroLevel},
            {"ability_lvl", ToProperties(stats.AbilityToLevelDict)},
            {"deaths", stats.DeathsCount},
            {"buff_resurrection", stats.BuffResurrections},
            {"ad_resurrection", stats.AdResurrections},
            {"damage_received", stats.DamageReceived},
            {"damage_dealt", stats.DamageDealt},
            {"kills", stats.KillCount},
            {"duration", stats.GameDuration},
            {"gold", stats.GoldEarned},
            {"keys", stats.KeysEarned},
            {"orientation", isVertical ? "Vertical" : "Horizontal"}};
}

} // namespace dravelund
