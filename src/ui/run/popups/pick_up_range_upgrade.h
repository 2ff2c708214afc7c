#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class CurrencyToStringSo;
class IAnalyticsService;
class IGameStartupService;
class IStorageService;
class NotificationCircleView;
class PopupPanelView;
class RunScenario;

// The pop-up that raises the hero's pick-up range by a level: the first two are free, the last costs wallet keys.
// While open it holds the run paused.
class PickUpRangeUpgradeScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

    void Open();
    void Close();
    void Upgrade();
    void UpgradeWithKeys();
    void UpdateLevels();

    // The new level and the highest.
    Event<int, int> UserUpgradedEvent;

private:
    void Start() override;

    int _level3UpgradeKeyPrice = 10;
    Ref<PopupPanelView> _popupPanelView;
    std::vector<Ref<GameObject>> _checkMarks;
    Ref<Transform> _fillArea;
    Ref<Button> _freeUpgradeButton;
    Ref<Button> _upgradeForKeysButton;
    Ref<Label> _keysPriceLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<Image> _heroImage;
    Ref<IStorageService> _storageService;
    Ref<IAnalyticsService> _analyticsService;
};

// Opens the range pop-up and shows the level; at the start of a stage a dot asks for attention for a while.
class PickUpRangeUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

    void HandleButtonClickedEvent();
    void SetLevel(int level, int maxLevel);

private:
    void Start() override;
    const RunScenario& PlayedScenario() const;
    Routine AtStageStart();

    Ref<Button> _button;
    Ref<Label> _levelLabel;
    LocalizationKey _levelFormat; // {0} the level, {1} the last.
    Ref<NotificationCircleView> _notificationCircleView;
    Ref<PickUpRangeUpgradeScreen> _pickUpRangeUpgradeScreen;
    Ref<IGameStartupService> _gameStartupService;
};

} // namespace dravelund
