#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class MaskedAreaView;
struct MainMenuScreen;
struct MainMenuMasksContext;

class AchivementsMainMenuButton;
class DescentGameModeService;
class HeroesMainMenuButton;
class IGameStartupService;
class ImageSheetAnimator;
class IStorageService;
class LocalizedText;
class LocalizedTextWithParameters;
class RewardStockpileButton;
class DailyRewardMainMenuButton;
class GameEventsMainMenuButton;
class ShopMainMenuButton;
class NewPlayerTimedComboView;
class NewPlayerTimedComboViewFactory;

// What the next run will be, and the button that starts it.
class PlayPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize();
    void Dispose();
    void Setup();

    Event<> PlayButtonClickedEvent, ConfigurationButtonClickedEvent;

private:
    void Awake() override;
    void ShowStoryView() const;
    void ShowDescentView(const std::string& worldName, int heatLevel) const;
    void ShowHero(const std::vector<Ref<ImageSheetAnimator>>& figures) const;

    Ref<Button> _playButton, _configurationButton;
    Ref<LocalizedTextWithParameters> _configurationLabel;
    Ref<Label> _heroName;
    // A run always starts at the story's first stage: the line names it until a stage is cleared, then says how many
    // are.
    LocalizationKey _storyKey, _heatFormatKey;
    Ref<GameObject> _descentView, _storyView;
    std::vector<Ref<Image>> _worldIcons;
    // The next run's hero, in the chosen skin, standing on the world or in the story's picture.
    std::vector<Ref<ImageSheetAnimator>> _descentHeroes, _storyHeroes;
    Ref<IGameStartupService> _startup;
    Ref<DescentGameModeService> _descent;
    Ref<IStorageService> _storage;
    Ref<MaskedAreaView> _playPanelMask;
    Ref<MainMenuMasksContext> _masks;
};

// The hub on a phone: the play panel and a button for each feature of the menu.
class MainMenuMobileView : public BaseView<MainMenuViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    void Dispose() override;

    void Show();
    void ForceHide() const { _root->SetActive(false); }
    // The next button of the hub's further screens, a copy of moreScreenButton, which enters the screen's state.
    void AddScreenButton(const MainMenuScreen& screen);

private:
    struct FeatureButton {
        void Describe(Fields& fields);
        void Show(bool unlocked) const { Show(unlocked, Locked); }
        // With the looks that the button's own component holds.
        void Show(bool unlocked, const LockedView& looks) const;

        Ref<Button> Button;
        LockedView Locked;
        // Its dot: hidden while the feature is locked, whatever waits there, so that only the unlock draws the eye.
        Ref<GameObject> Alert;
        // The tutorial's highlight; a press reports it used.
        Ref<MaskedAreaView> Mask;
    };

    void Awake() override;
    void OnDestroy() override;
    void Subscribe(const Observable<bool>& unlocked, std::vector<const FeatureButton*> buttons);
    // For a button whose component holds its locked looks, when the hub has that component.
    template <class Effect>
    void SubscribeWithLooks(const Observable<bool>& unlocked, const FeatureButton& button, const Ref<Effect>& effect);
    Routine SlideIn();
    Routine ForceClickOnHeroesButton();

    Ref<PlayPanel> _playPanel;
    Ref<MainMenuMasksContext> _masks;
    FeatureButton _heroesButton, _shopButton, _dailyRewardButton, _achievementsButton, _gameEventsButton,
        _stockpileButton;
    Ref<Button> _settingsButton, _legendButton;
    Ref<HeroesMainMenuButton> _heroesButtonEffect; // Its dot and its pulse.
    Ref<GameObject> _root;
    Ref<Transform> _buttonsRoot, _defaultPosition, _hiddenPosition;
    float _showDuration = 0.35f;
    RoutineHandle _sliding;
    Ref<AchivementsMainMenuButton> _achievementsBadge;
    Ref<ShopMainMenuButton> _shopButtonEffect;               // Its dot and its highlight mask.
    Ref<DailyRewardMainMenuButton> _dailyRewardButtonEffect; // Its dot and its locked looks.
    Ref<GameEventsMainMenuButton> _gameEventsButtonEffect;   // Its dot, its locked looks and message.
    Ref<RewardStockpileButton> _stockpile;                   // Its coins, its timer and its collect badge.
    // The new player's timed offer goes here while it runs.
    Ref<Transform> _safeArea;
    Ref<NewPlayerTimedComboViewFactory> _timedComboFactory;
    Ref<NewPlayerTimedComboView> _timedCombo;
    Ref<Transform> _moreScreens;
    Ref<Button> _moreScreenButton;
};

// Keeps the labels of the shop, heroes and quests buttons at one size: the largest at which all of them fit.
class MainMenuButtonLabelsSizeController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
    void Fit() const;

    std::array<Ref<LocalizedText>, 3> _labels;
};

// The hub of a desktop build: an empty shell.
class MainMenuStandaloneView : public BaseView<MainMenuViewModel>, public IMenuViewLifetime {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace dravelund
