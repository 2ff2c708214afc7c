#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "ledger/achievements/achievement_notifications.h"

namespace dravelund {

namespace engine {
class AspectRatioFitter;
class CanvasGroup;
class Image;
class Label;
} // namespace engine
class EventNotification;
class LocalizedText;
class TextNotification;

// One toast on screen, stepped through by a NotificationController: in, hold, out. Each step runs on engine time, so
// a toast goes on while the run is paused. Its object is inactive between toasts.
class BaseNotificationView : public Component {
public:
    virtual Routine EnterStep() = 0;
    virtual Routine ShowStep() = 0;
    virtual Routine HideStep() = 0;
};

// Fades in, holds, and fades out.
class BaseFadeNotificationView : public BaseNotificationView {
public:
    void Describe(Fields& fields) override;

    Routine EnterStep() override;
    Routine ShowStep() override;
    Routine HideStep() override;

private:
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.5f;
    Ref<CanvasGroup> _canvasGroup;
};

class TextFadeNotificationView : public BaseFadeNotificationView {
public:
    void Describe(Fields& fields) override;
    // The text stays in the language it was set up in.
    void Setup(const TextNotification& notification);

private:
    Ref<Label> _text;
    const TextNotification* _textNotification = nullptr;
};

class EventNotificationView : public BaseFadeNotificationView {
public:
    void Describe(Fields& fields) override;
    void Setup(const EventNotification& notification);

private:
    Ref<Image> _iconImage;
    Ref<Label> _nameLabel;
    const EventNotification* _notification = nullptr;
};

// Slides in from the start point to the finish point, holds, and slides back.
class BaseAchievementNotificationView : public BaseNotificationView {
public:
    void Describe(Fields& fields) override;

    Routine EnterStep() override;
    Routine ShowStep() override;
    Routine HideStep() override;

protected:
    // To the start point, showing the description, which follows a change of language.
    void Setup(const BaseAchievementNotification& notification);

private:
    Routine Slide(Ref<Transform> from, Ref<Transform> to, float duration);

    Ref<Transform> _startPoint, _finishPoint;
    Ref<LocalizedText> _descriptionText;
};

// The view of one kind of achievement record.
template <class Record>
class AchievementNotificationView : public BaseAchievementNotificationView {
public:
    using Shows = Record;
    void Setup(const Record& notification) { BaseAchievementNotificationView::Setup(notification); }
};

class AbilityLevelAchievementNotificationView final
    : public AchievementNotificationView<AbilityLevelAchievementNotification> {};
class CompleteStageAchievementNotificationView final
    : public AchievementNotificationView<CompletedStageAchievementNotification> {};
class HeroLevelAchievementNotificationView final
    : public AchievementNotificationView<HeroLevelAchievementNotification> {};
class KillAllEnemiesAchievementNotificationView final
    : public AchievementNotificationView<KillAllEnemiesAchievementNotification> {};
class KillAnyEnemyAchievementNotificationView final
    : public AchievementNotificationView<KillAnyEnemyAchievementNotification> {};
class KillBossAchievementNotificationView final : public AchievementNotificationView<KillBossAchievementNotification> {
};
class MetaUpgradeAchievementNotificationView final
    : public AchievementNotificationView<MetaUpgradeAchievementNotification> {};
class UpgradeAllAbilitiesAchievementNotificationView final
    : public AchievementNotificationView<UpgradeAllAbilitiesAchievementNotification> {};

// Also shows the enemy, at the shape of its icon.
class KillEnemyAchievementNotificationView final
    : public AchievementNotificationView<KillEnemyAchievementNotification> {
public:
    void Describe(Fields& fields) override;
    void Setup(const KillEnemyAchievementNotification& notification);

private:
    Ref<Image> _enemyIconImage;
    Ref<AspectRatioFitter> _enemyIconAspectRatioFitter;
};

} // namespace dravelund
