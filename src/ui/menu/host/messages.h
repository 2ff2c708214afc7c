#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class LocalizedText;

// A short message of the menu, shown by whichever toast listens.
class IMessageService {
public:
    virtual ~IMessageService() = default;
    virtual void ShowMessage(const LocalizationKey& key) = 0;

    Event<const LocalizationKey&> MessageRequestedEvent;
};

class MessageService final : public IMessageService {
public:
    void ShowMessage(const LocalizationKey& key) override { MessageRequestedEvent.Raise(key); }
};

// The menu's toast: it scales in, stays and fades out. A new message starts it over.
class MessageDisplayPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Awake() override { _canvasGroup->SetAlpha(0); }
    void Start() override;
    void OnDestroy() override;
    void Show(const LocalizationKey& key);
    Routine Showing(LocalizationKey key);

    Ref<LocalizedText> _text;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Transform> _rootTransform;
    float _startScale = 1.25f;
    float _appearDuration = 0.35f;
    float _holdDuration = 3;
    float _hideDuration = 0.5f;
    Ref<IMessageService> _messages;
    RoutineHandle _showing;
};

// The card that tells of a feature of the hub being unlocked. A press anywhere closes it.
class FeatureUnlockView : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> ClosedEvent;

private:
    void Awake() override;
    void OnEnable() override;
    Routine FadeIn();
    Routine RiseIcon();

    Ref<Button> _button;
    Ref<Transform> _iconGroup;
    Ref<CanvasGroup> _canvasGroup;
    Vec3 _iconRest{};
};

// The unlock cards of the hub's features.
class FeatureUnlockTemplateRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    Template<FeatureUnlockView> AchievementsFeatureUnlockView, ShopFeatureUnlockView, DailyRewardFeatureUnlockView,
        HeroesFeatureUnlockView, MindFeatureUnlockView, GameEventsUnlockView;
};

} // namespace dravelund
