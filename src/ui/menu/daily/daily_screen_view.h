/*
 * Holds the login calendar's pop-up and the element that stands for one day in it. The screen
 * copies elements from a template and puts each in one of three looks. It takes its data from the
 * view model and sends claims back there, and a change of state reaches the row as new elements,
 * not as edits to old ones.
 */
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "shell/localisation/localization_key.h"
#include "shell/localisation/localized_text.h"
#include "ui/menu/daily/daily_screen_view_model.h"

namespace dravelund {

class CurrencyToStringSo;
class IInstantiator;
class IStorageService;
class PopupPanelView;

// One day of the calendar: its number, its reward, and whether it was taken, is today's or is still to come.
class DailyRewardListElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDay(int day) const;
    // Always the plain amounts, never the doubled ones.
    void SetReward(const DailyRewardItemData& reward) const;
    void ShowCurrent() const { Show(true, false, false); }
    // The reward text gives way to the claimed overlay.
    void ShowClaimed() const { Show(false, true, false); }
    // The reward stays active along with the locked overlay, so coming days still tell what they
    // hold.
    void ShowLocked() const { Show(true, false, true); }

private:
    void Show(bool reward, bool claimed, bool locked) const;

    Ref<LocalizedTextWithParameters> _dayLabel;
    LocalizationKey _dayKeyFormat; // {0}: the day's number.
    Ref<Label> _rewardLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    // _currentLook may be left unset in the content; the two overlays are required.
    Ref<GameObject> _claimedOverlay, _lockedOverlay, _currentLook;
};

// The login calendar's pop-up.
class DailyScreenView : public BaseView<DailyScreenViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetViewModel(DailyScreenViewModel& viewModel) override;

private:
    void Awake() override;
    void Open();
    void Refresh();
    void BuildList();
    void ConfigureButtons() const;
    void ConfigureCountdown();
    Routine Countdown();
    Routine ScrollToLastClaimed();

    Ref<PopupPanelView> _popup;
    Ref<GameObject> _backdrop;
    Ref<Button> _closeButton, _collectButton, _collectWithAdButton, _collectWithMidasButton;
    Ref<RectTransform> _listRoot;
    // Kept inactive; only its copies under _listRoot are shown.
    Ref<DailyRewardListElement> _elementTemplate;
    Ref<LocalizedTextWithParameters> _nextRewardTimerLabel;
    LocalizationKey _nextRewardKeyFormat; // {0}: the time left.
    Ref<GameObject> _defaultButtonsGroup, _midasButtonsGroup;
    // In calendar order, index 0 being day 1; emptied and refilled by each BuildList.
    std::vector<Ref<DailyRewardListElement>> _elements;
    Ref<IInstantiator> _instantiator;
    Ref<IStorageService> _storage;
    // Runs only while no reward can be collected.
    RoutineHandle _countdown;
};

} // namespace dravelund
