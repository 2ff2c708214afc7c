#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

struct MainMenuMasksContext;
class MaskedAreaView;

class IMessageService;
class IStorageService;
class LocalizedTextWithParameters;
class NotificationCircleView;

// The endless event's play button: plain, or marked for a rewarded ad.
class InfinityGamePlayButton : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceSetDefaultView() const { SetLook(false); }
    void ForceSetAdView() const { SetLook(true); }
    void ForceSetActiveView() const { SetActive(true); }
    void ForceSetInactiveView() const { SetActive(false); }

    Event<> OnPlayButtonClickEvent;

private:
    void Awake() override;
    void OnDestroy() override;
    void SetLook(bool ad) const;
    void SetActive(bool active) const;

    Ref<Button> _button;
    Ref<Image> _mask;
    Ref<GameObject> _defaultView, _adView;
};

// The energy and, while it is not full, the time to the next unit.
class InfinityGameEnergyView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int energy, int max);
    void Setup(int energy, int max, DateTime nextRefill);

private:
    void OnEnable() override;
    Routine Countdown(DateTime nextRefill);

    Ref<LocalizedTextWithParameters> _energyAmountText; // {0} of {1}
    Ref<LocalizedTextWithParameters> _timeToEnergyText; // The time left as hh:mm:ss, and nothing else.
    std::optional<DateTime> _pendingCountdown;
    RoutineHandle _countdown;
};

// The endless event's records and its play button.
class InfinityGameEventView : public BaseView<InfinityGameEventViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetViewModel(InfinityGameEventViewModel& viewModel) override;

    void Show() const;
    // Five and a half minutes read 00:05:30; a day and more reads 1.00:05:30.
    static std::string FormatTime(TimeSpan time);

private:
    void OnDestroy() override;

    Ref<Label> _highScoreTimeText, _highScoreKillCountText;
    Ref<InfinityGamePlayButton> _infinityGamePlayButton;
    Ref<IStorageService> _storage;
};

class GameEventsView : public BaseView<GameEventsViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

private:
    void Awake() override;
    void Show() const;
    void Hide() const { _root->SetActive(false); }
    void RefreshEnergy() const;

    Ref<GameObject> _root;
    Ref<Button> _backButton;
    Ref<InfinityGameEnergyView> _infinityGameEnergyView;
    Ref<InfinityGameEventView> _infinityGameEventView;
};

// The hub's button to the events, with a dot while there is energy to play.
class GameEventsMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Shown locked or unlocked by the hub.
    const dravelund::LockedView& LockedView() const { return _lockedView; }

    Event<> ClickedEvent;

private:
    void Start() override;
    void OnDestroy() override;
    void SetNotification() const;

    Ref<Button> _button, _lockedBbutton;
    Ref<NotificationCircleView> _notificationCircleView;
    dravelund::LockedView _lockedView;
    Ref<MaskedAreaView> _maskedAreaView;
    LocalizationKey _unlockLocalizationKey;
    Ref<IInfinityGameService> _infinity;
    Ref<MainMenuMasksContext> _masks;
    Ref<IMessageService> _messages;
};

} // namespace dravelund
