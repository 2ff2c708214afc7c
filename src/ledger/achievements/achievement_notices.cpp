/*
 * Turns completion events into records that are both shown as toasts and kept in the run's
 * statistics. One system template serves the eight kinds: it reads its event from its own world,
 * has a small function build the matching notification, and passes that to Notify. Notify
 * publishes it in the GUI world and appends it to the game stats. The aliases below only pair an
 * event with its notification type.
 */
#include "ledger/achievements/achievement_notices.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "ledger/achievements/achievement_data.h"
#include "ledger/achievements/achievement_events.h"
#include "ledger/achievements/achievement_notifications.h"
#include "ledger/statistics/game_stats_collector.h"

namespace dravelund {
namespace {

// Toast and statistics share one record through the shared pointer, so it lives on for the
// statistics after the toast is gone.
void Notify(EcsWorld& gui, std::shared_ptr<BaseAchievementNotification> notification) {
    // Must come before the push: the event takes a copy of the pointer, while the next line moves
    // it away and leaves it null.
    Globals<ShowNotificationEvent>::Publish(gui, {notification});
    GameStatsCollector::GameStats().CompletedAchievements.push_back(std::move(notification));
}

// Makes a record of the kind from each event, through `Record(event)`.
template <class Event, auto Record>
class NoticeSystem : public System {
public:
    // Looked up once; the GUI world itself is asked for at each event.
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (auto [entity, event] : _filter)
            Notify(_worlds->GuiWorld(), Record(event));
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<Event> _filter{World()};
};

// For achievements with thresholds: the text is that of the part just passed. The part is read
// without a test, so the event has to carry one, as the trackers do by pointing into the
// achievement's Parts.
template <class Notification>
std::shared_ptr<BaseAchievementNotification> OfPart(const AchievementPartData* part) {
    return std::make_shared<Notification>(part->Description());
}

// For achievements with a single goal, which have no parts: the text is that of the achievement
// itself.
template <class Notification>
std::shared_ptr<BaseAchievementNotification> OfGoal(const SingleGoalAchievementData& achievement) {
    return std::make_shared<Notification>(achievement.Description());
}

using HandleCompleteKillEnemyAchievementPartEventSystem =
    NoticeSystem<CompleteKillEnemyAchievementPartEvent, [](const CompleteKillEnemyAchievementPartEvent& event) {
        // Built by hand rather than through OfPart, because this notification also takes an icon.
        // The text comes from the part, the icon from the achievement, which is why the event
        // carries both.
        return std::shared_ptr<BaseAchievementNotification>(std::make_shared<KillEnemyAchievementNotification>(
            event.AchievementPartData->Description(), event.KillEnemyAchievementData->EnemyIcon()));
    }>;
using HandleCompleteAbilityAchievementEventSystem =
    NoticeSystem<CompleteAbilityAchievementEvent, [](const CompleteAbilityAchievementEvent& event) {
        return OfGoal<AbilityLevelAchievementNotification>(*event.AbilityLevelAchievementData);
    }>;
using HandleCompleteCompleteStageAchievementEventSystem =
    NoticeSystem<CompleteCompleteStageAchievementEvent, [](const CompleteCompleteStageAchievementEvent& event) {
        return OfPart<CompletedStageAchievementNotification>(event.CompleteAchievementPartData);
    }>;
using HandleCompleteHeroLevelPartEventSystem =
    NoticeSystem<CompleteHeroLevelPartEvent, [](const CompleteHeroLevelPartEvent& event) {
        // A jump over several levels publishes several of these events in one frame, and each
        // gives a toast and an entry of its own.
        return OfPart<HeroLevelAchievementNotification>(event.AchievementPartData);
    }>;
using HandleCompleteKillAllEnemyAchievementEventSystem =
    NoticeSystem<CompleteKillAllEnemyAchievementEvent, [](const CompleteKillAllEnemyAchievementEvent& event) {
        return OfGoal<KillAllEnemiesAchievementNotification>(*event.KillAllEnemiesAchievementData);
    }>;
using HandleCompleteKillAnyEnemyAchievementPartEventSystem =
    NoticeSystem<CompleteKillAnyEnemyAchievementPartEvent, [](const CompleteKillAnyEnemyAchievementPartEvent& event) {
        return OfPart<KillAnyEnemyAchievementNotification>(event.AchievementPartData);
    }>;
using HandleCompleteKillBossAchievementEventSystem =
    NoticeSystem<CompleteKillBossAchievementEvent, [](const CompleteKillBossAchievementEvent& event) {
        return OfPart<KillBossAchievementNotification>(event.AchievementPartData);
    }>;
using HandleCompleteUpgradeAllAbilitiesAchievementEventSystem = NoticeSystem<
    CompleteUpgradeAllAbilitiesAchievementEvent, [](const CompleteUpgradeAllAbilitiesAchievementEvent& event) {
        return OfGoal<UpgradeAllAbilitiesAchievementNotification>(*event.UpgradeAllAbilitiesAchievementData);
    }>;

} // namespace

// The order here is free to differ from that of the trackers, and does: abilities come second
// here, but near the end there.
void AddCompletionNoticeSystems(SystemList& systems) {
    systems.Add<HandleCompleteKillEnemyAchievementPartEventSystem>()
        .Add<HandleCompleteAbilityAchievementEventSystem>()
        .Add<HandleCompleteCompleteStageAchievementEventSystem>()
        .Add<HandleCompleteHeroLevelPartEventSystem>()
        .Add<HandleCompleteKillAllEnemyAchievementEventSystem>()
        .Add<HandleCompleteKillAnyEnemyAchievementPartEventSystem>()
        .Add<HandleCompleteKillBossAchievementEventSystem>()
        .Add<HandleCompleteUpgradeAllAbilitiesAchievementEventSystem>();
}

} // namespace dravelund
