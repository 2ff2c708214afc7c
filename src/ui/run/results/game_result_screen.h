/*
 * Declares the view model and the view that close a run. The view model holds the results and
 * passes on services, and its two events are how it reaches the view, which it does not know. The
 * view subscribes to them in SetViewModel and moves from the mind page to the results page.
 */
#pragma once

#include "engine/ui/button.h"
#include "ledger/statistics/game_stats.h"
#include "meta/hero/thought.h"
#include "meta/results/result_screen.h"
#include "shell/scene_loading/scenes_registry.h"
#include "ui/screens/view.h"

namespace dravelund {

class FlashImageTransition;
class GuiGameProgressScreen;
class ICurrencyChangeNotificationService;
class IGameStartupService;
class IInfinityGameService;
class IMindService;
class IStorageService;
class MindGameResultScreen;
class PopupPanelView;

// The end of a run that goes on to no other stage: what the mind gained, then victory or defeat with the pay.
class GameResultScreenViewModel : public IViewModel, public IResultScreen {
public:
    // The services are kept as references, so they must outlive the view model.
    GameResultScreenViewModel(IStorageService& storageService,
                              ICurrencyChangeNotificationService& currencyChangeNotificationService,
                              IMindService& mindService, IInfinityGameService& infinityGameService,
                              IGameStartupService& gameStartupService)
        : StorageService(storageService),
          CurrencyChangeNotificationService(currencyChangeNotificationService),
          _mindService(mindService),
          InfinityGameService(infinityGameService),
          GameStartupService(gameStartupService) {}

    // Takes a fresh snapshot of the run's results before asking the view to appear.
    void Show() override;
    void Hide() const { OnHideRequestedEvent.Raise(); }
    // Spends the thoughts' energy and adds their experience, once a run. Empty for a hero without a mind.
    std::vector<ThoughtPtr> FinishMindRun();

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    // The type is qualified because the member of the same name hides it inside the class.
    dravelund::GameStats GameStats;
    int StagesCount = 0;
    IStorageService& StorageService;
    ICurrencyChangeNotificationService& CurrencyChangeNotificationService;

private:
    // Placed between the public references because members are initialised in the order of their
    // declaration, which the constructor's list follows.
    IMindService& _mindService;

public:
    IInfinityGameService& InfinityGameService;
    IGameStartupService& GameStartupService;
};

class GuiGameResultsScreen : public BaseView<GameResultScreenViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(GameResultScreenViewModel& viewModel) override;

    void Show();
    void Hide() const;
    void OpenMindScreen();
    // Runs when the mind screen closes, not straight from Show.
    void OpenResultsScreen();
    void HandleOnConfirmButtonClick() const;

private:
    void Awake() override;

    // Holds the results page; the mind screen opens and closes by itself.
    Ref<PopupPanelView> _popupPanel;
    AssetRef<SceneLoadingData> _mainSceneData;
    Ref<MindGameResultScreen> _mindGameResultScreen;
    Ref<GuiGameProgressScreen> _guiGameProgressScreen;
    Ref<FlashImageTransition> _flashImageTransition;
    Ref<Button> _exitButton;
};

} // namespace dravelund
