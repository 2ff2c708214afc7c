#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "ui/run/notifications/notification_views.h"

#include <functional>
#include <memory>
#include <tuple>

namespace dravelund {

class INotification;

// Shows one toast at a time in the view of its kind, and reports every toast that it is handed exactly once: when it
// has ended, or at once when it cannot be shown. A toast that is cut short (its view fails, the controller goes off,
// or another toast is handed over) has its view switched off and is reported all the same, so no queue waits for ever.
class NotificationController : public Component {
public:
    void Describe(Fields& fields) override;

    // Ends when the toast has been reported.
    Task<void> ShowNotificationAsync(std::shared_ptr<INotification> notification);
    void ShowNotification(std::shared_ptr<INotification> notification);
    // While held (behind a level-up), no toast shows; the one that was showing is shown again whole on release.
    void Hold(bool held);
    bool Held() const { return _held; }

    Event<> OnNotificationShowedEvent;

private:
    void OnDisable() override { CutShort(); }
    void OnDestroy() override { CutShort(); }

    bool TryAchievement(const std::shared_ptr<INotification>& notification);
    // Text and event views are set up before they are switched on, achievement views after.
    void Present(Ref<BaseNotificationView> view, std::shared_ptr<INotification> notification,
                 std::function<void()> setup, bool setUpFirst);
    Routine Presentation(Ref<BaseNotificationView> view, std::shared_ptr<INotification> notification,
                         std::function<void()> setup, bool setUpFirst);
    static Routine ShowAchievementNotificationAndDisable(Ref<BaseNotificationView> view);
    void CutShort();
    void Report();

    // The achievement views, in the order in which a toast is matched to its kind.
    auto AchievementViews() const {
        return std::tie(_killEnemyAchievementNotificationView, _abilityLevelAchievementNotificationView,
                        _completeStageAchievementNotificationView, _heroLevelAchievementNotificationView,
                        _killAllEnemiesAchievementNotificationView, _killAnyEnemyAchievementNotificationView,
                        _killBossAchievementNotificationView, _metaUpgradeAchievementNotificationView,
                        _upgradeAllAbilitiesAchievementNotificationView);
    }

    Ref<TextFadeNotificationView> _textFadeNotificationView;
    Ref<EventNotificationView> _eventNotificationView;
    Ref<KillEnemyAchievementNotificationView> _killEnemyAchievementNotificationView;
    Ref<AbilityLevelAchievementNotificationView> _abilityLevelAchievementNotificationView;
    Ref<CompleteStageAchievementNotificationView> _completeStageAchievementNotificationView;
    Ref<HeroLevelAchievementNotificationView> _heroLevelAchievementNotificationView;
    Ref<KillAllEnemiesAchievementNotificationView> _killAllEnemiesAchievementNotificationView;
    Ref<KillAnyEnemyAchievementNotificationView> _killAnyEnemyAchievementNotificationView;
    Ref<KillBossAchievementNotificationView> _killBossAchievementNotificationView;
    Ref<MetaUpgradeAchievementNotificationView> _metaUpgradeAchievementNotificationView;
    Ref<UpgradeAllAbilitiesAchievementNotificationView> _upgradeAllAbilitiesAchievementNotificationView;

    struct Presented {
        Ref<BaseNotificationView> View;
        std::shared_ptr<INotification> Notification;
        std::function<void()> Setup;
        bool SetUpFirst = false;
    };
    void Begin();

    Ref<BaseNotificationView> _shown; // While a toast is on.
    Presented _presented;             // Kept to begin again after a hold.
    RoutineHandle _presentation;
    bool _isPresenting = false;
    bool _held = false;
};

} // namespace dravelund
