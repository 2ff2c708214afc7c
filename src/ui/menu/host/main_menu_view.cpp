/*
 * Runs the hub screen of the phone menu: a play panel for the next run, buttons that lead to the
 * other menu screens, and a helper that keeps button labels at one font size. Presses travel
 * outwards, from a button or the play panel's events to an operation of the view model. State
 * travels inwards, as the view model's flags and events lock buttons, show or hide the hub and
 * start the heroes effect. Handlers for presses are attached in Awake and those for the view model
 * in Initialize, and Dispose ends the latter. The tutorial's masks are shared through an optional
 * context.
 */
#include "ui/menu/host/main_menu_view.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "ui/menu/achievements/achievements_list.h"
#include "ui/menu/daily/daily_reward_main_menu_button.h"
#include "ui/menu/events/game_events_view.h"
#include "ui/menu/heroes/heroes_buttons.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/offers/new_player_timed_combo.h"
#include "ui/menu/shop/shop_widgets.h"

#include "ui/menu/stockpile/reward_stockpile_widgets.h"
#include <algorithm>

namespace dravelund {

void PlayPanel::Describe(Fields& fields) {
    fields("playButton", _playButton).Required();
    fields("configurationButton", _configurationButton).Required();
    fields("configurationLabel", _configurationLabel).Required();
    fields("heroName", _heroName);
    fields("storyKey", _storyKey);
    fields("heatFormatKey", _heatFormatKey);
    fields("descentView", _descentView).Required();
    fields("storyView", _storyView).Required();
    fields("worldIcons", _worldIcons);
    fields("descentHeroes", _descentHeroes);
    fields("storyHeroes", _storyHeroes);
    fields("playPanelMask", _playPanelMask);
}

// The masks context is optional: where the container can't resolve it, _masks stays empty and
// Initialize skips the hand-over.
void PlayPanel::Inject(Container& services) {
    services.Inject(_startup, _descent, _storage);
    if (!services.CanResolve<MainMenuMasksContext>()) return;
    services.Inject(_masks);
}

// The panel knows nothing of the view model. It raises its own events, which
// MainMenuMobileView::Awake ties to Play and GameModeSelection.
void PlayPanel::Awake() {
    _playButton->OnClick.Subscribe(this, [this] { PlayButtonClickedEvent.Raise(); });
    _configurationButton->OnClick.Subscribe(this, [this] { ConfigurationButtonClickedEvent.Raise(); });
}

void PlayPanel::Initialize() {
    if (_masks) _masks->PlayPanelMask = _playPanelMask;
    if (_startup) _startup->ChangedEvent.Subscribe(this, &PlayPanel::Setup);
    // ChangedEvent tells of later changes, so this call fills the panel from the choice already
    // made.
    Setup();
}

void PlayPanel::Dispose() {
    if (_startup) _startup->ChangedEvent.Unsubscribe(this);
}

void PlayPanel::Setup() {
    // A change that arrives while the panel is inactive is dropped here. MainMenuMobileView::Show
    // calls Setup again once the root is active, which catches up with it.
    if (!_startup || !GetObject().ActiveInHierarchy()) return;
    const AssetRef<RunScenario> scenario = _startup->RunScenario();
    if (!scenario) return;
    if (scenario->GameMode() == GameModeEnum::Descent) {
        _configurationButton->SetInteractable(true);
        const std::optional<HeatConfiguration>& heat = _startup->HeatConfiguration();
        // A run with no heat configuration counts as level 0.
        ShowDescentView(_descent->GetSelectedWorld().WorldName().GetString(), heat ? heat->HeatLevel() : 0);
    } else if (scenario->GameMode() == GameModeEnum::Story) {
        // In story mode the button serves only as a label, with nothing to configure behind it.
        _configurationButton->SetInteractable(false);
        ShowStoryView();
    }
}

void PlayPanel::ShowStoryView() const {
    _storyView->SetActive(true);
    _descentView->SetActive(false);
    _configurationLabel->SetLocalizationKey(_storyKey);
    ShowHero(_storyHeroes);
}

void PlayPanel::ShowDescentView(const std::string& worldName, int heatLevel) const {
    _storyView->SetActive(false);
    _descentView->SetActive(true);
    // Heat is stored from zero but shown from one: level 0 is formatted with 1, level 4 with 5.
    // The world's name takes the first line and the heat the second.
    _configurationLabel->SetValue(worldName + "\n" + _heatFormatKey.GetString(heatLevel + 1));
    for (const Ref<Image>& icon : _worldIcons)
        icon->SetSprite(_descent->GetSelectedWorld().WorldSprite());
    ShowHero(_descentHeroes);
}

// The hero's name and the skin are handled apart, so a hero without a skin still gets its name
// shown. With no skin, or a skin without animations, the figures keep whatever they were playing.
void PlayPanel::ShowHero(const std::vector<Ref<ImageSheetAnimator>>& figures) const {
    if (const AssetRef<HeroData> hero = _startup->Hero(); hero && _heroName) _heroName->SetText(hero->CharacterName());
    const AssetRef<SkinData> skin = _startup->HeroSkin();
    if (!skin || !skin->Animations()) return;
    for (const Ref<ImageSheetAnimator>& figure : figures)
        figure->Play(skin->Animations()->IdleAnimation());
}

void MainMenuMobileView::FeatureButton::Describe(Fields& fields) {
    fields("button", Button); // Empty where the hub leaves the feature out.
    fields("locked", Locked);
    fields("alert", Alert);
    fields("mask", Mask);
}

// Button must be set, as it is used without a test; both subscribing helpers check it before they
// call this. Alert may be empty.
void MainMenuMobileView::FeatureButton::Show(bool unlocked, const LockedView& looks) const {
    if (unlocked)
        looks.ShowUnlockedView();
    else
        looks.ShowLockedView();
    if (Alert) Alert->SetActive(unlocked);
    // A locked button takes no presses.
    Button->SetInteractable(unlocked);
}

void MainMenuMobileView::Describe(Fields& fields) {
    fields("playPanel", _playPanel).Required();
    fields("heroesButton", _heroesButton);
    fields("heroesButtonEffect", _heroesButtonEffect);
    fields("shopButton", _shopButton);
    fields("dailyRewardButton", _dailyRewardButton);
    fields("achievementsButton", _achievementsButton);
    fields("gameEventsButton", _gameEventsButton);
    fields("stockpileButton", _stockpileButton);
    fields("settingsButton", _settingsButton).Required();
    fields("legendButton", _legendButton).Required();
    fields("root", _root).Required();
    fields("buttonsRoot", _buttonsRoot).Required();
    fields("defaultPosition", _defaultPosition).Required();
    fields("hiddenPosition", _hiddenPosition).Required();
    fields("showDuration", _showDuration).AtLeast(0);
    fields("achievementsBadge", _achievementsBadge);
    fields("shopButtonEffect", _shopButtonEffect);
    fields("dailyRewardButtonEffect", _dailyRewardButtonEffect);
    fields("gameEventsButtonEffect", _gameEventsButtonEffect);
    fields("stockpile", _stockpile);
    fields("safeArea", _safeArea).Required();
    fields("moreScreens", _moreScreens);
    fields("moreScreenButton", _moreScreenButton);
}

void MainMenuMobileView::Inject(Container& services) {
    // The factory comes before the early return because the timed offer needs it whether or not
    // there are masks.
    services.Inject(_timedComboFactory);
    if (!services.CanResolve<MainMenuMasksContext>()) return;
    services.Inject(_masks);
    // Publishes this hub's masks through the shared context. The mask fields must already be
    // filled in by now, since their present values are what gets stored.
    _masks->ShopMenuButtonMask = _shopButton.Mask;
    _masks->DailyRewardMenuButtonMask = _dailyRewardButton.Mask;
}

void MainMenuMobileView::Awake() {
    // Ties a plain button to an operation given as a member pointer. ViewModel() is called at the
    // press, not here, so wiring doesn't depend on the view model being set yet.
    const auto wire = [this](const Ref<Button>& button, void (MainMenuViewModel::*operation)()) {
        if (!button) return; // A hub may leave a feature out.
        button->OnClick.Subscribe(this, [this, operation] { (ViewModel().*operation)(); });
    };
    // Where the hub has the button's own component, that component's event is used in place of the
    // plain button. The same choice is made for each feature below; wiring both could enter a
    // state twice on one press.
    if (_heroesButtonEffect)
        _heroesButtonEffect->ClickedEvent.Subscribe(this, [this] { ViewModel().Heroes(); });
    else
        wire(_heroesButton.Button, &MainMenuViewModel::Heroes);
    if (_shopButtonEffect)
        _shopButtonEffect->ClickedEvent.Subscribe(this, [this] { ViewModel().Shop(); });
    else
        wire(_shopButton.Button, &MainMenuViewModel::Shop);
    if (_achievementsBadge)
        _achievementsBadge->OnButtonClick.Subscribe(this, [this] { ViewModel().Achievements(); });
    else
        wire(_achievementsButton.Button, &MainMenuViewModel::Achievements);
    if (_gameEventsButtonEffect)
        _gameEventsButtonEffect->ClickedEvent.Subscribe(this, [this] { ViewModel().InfinityGame(); });
    else
        wire(_gameEventsButton.Button, &MainMenuViewModel::InfinityGame);
    wire(_legendButton, &MainMenuViewModel::Legend);
    wire(_settingsButton, &MainMenuViewModel::Settings);
    if (_stockpile)
        _stockpile->OnClickEvent.Subscribe(this, [this] { ViewModel().ShopAndShowStockpile(); });
    else
        wire(_stockpileButton.Button, &MainMenuViewModel::ShopAndShowStockpile);
    if (_dailyRewardButtonEffect)
        _dailyRewardButtonEffect->ClickedEvent.Subscribe(this, [this] { ViewModel().DailyRewards(); });
    else
        wire(_dailyRewardButton.Button, &MainMenuViewModel::DailyRewards);
    // This handler is added to the one that opens the feature, and hangs on the plain button even
    // where a component handles the opening. The mask is captured by value, so the handler doesn't
    // reach back into the feature.
    for (const FeatureButton* feature : {&_heroesButton, &_shopButton, &_dailyRewardButton, &_achievementsButton,
                                         &_gameEventsButton, &_stockpileButton})
        if (feature->Button && feature->Mask)
            feature->Button->OnClick.Subscribe(this, [mask = feature->Mask] {
                // The mask stays attached for the life of the button, so an ordinary press outside
                // the tutorial must not trigger its action.
                if (mask && mask->IsActive()) mask->TriggerAction();
            });
    // The template button sits in the scene itself. It is hidden so that only its filled-in copies
    // are seen.
    if (_moreScreenButton) _moreScreenButton->GetObject().SetActive(false);
    for (const MainMenuScreen& screen : MainMenuScreens())
        AddScreenButton(screen);
    _playPanel->PlayButtonClickedEvent.Subscribe(this, [this] { ViewModel().Play(); });
    _playPanel->ConfigurationButtonClickedEvent.Subscribe(this, [this] { ViewModel().GameModeSelection(); });
}

// Copies the template button for one screen, and does nothing if the hub has no place for it or
// the screen has no Hub entry. The object's name is the part of Template after the last slash;
// with no slash, npos + 1 wraps to 0 and the whole string is used.
void MainMenuMobileView::AddScreenButton(const MainMenuScreen& screen) {
    if (!_moreScreens || !_moreScreenButton || !screen.Hub) return;
    const Ref<Button> button = engine::Instantiate(_moreScreenButton, _moreScreens->GetObject());
    GameObject& object = button->GetObject();
    // Named after its template, so that a walk can find it: ui/menu/notes gives More/notes.
    object.SetName(screen.Template.substr(screen.Template.find_last_of('/') + 1));
    // The feature button's parts, as ui/menu/_feature_button names them.
    if (GameObject* icon = object.Find("Icon"))
        icon->GetComponent<Image>()->SetSprite(Content::Load<Sprite>(screen.Hub->Icon));
    if (GameObject* label = object.Find("Label"))
        label->GetComponent<LocalizedText>()->SetLocalizationKey(LocalizationKey(screen.Hub->Text));
    // The template was hidden in Awake, so the copy is switched on here, once its icon and text
    // are in place.
    object.SetActive(true);
    // The handler keeps a reference to the screen, not a copy. Whoever calls AddScreenButton must
    // pass a screen that outlives the button, never a temporary.
    button->OnClick.Subscribe(this, [this, &screen] { ViewModel().Open(screen); });
}

void MainMenuMobileView::OnDestroy() {
    // The offer exists only if the flag in Initialize came true at some point, hence the test.
    if (_timedCombo) _timedCombo->Dispose();
}

// Every subscription to the view model made here needs its counterpart in Dispose.
void MainMenuMobileView::Initialize() {
    MainMenuViewModel& viewModel = ViewModel();
    viewModel.OnShowRequestedEvent.Subscribe(this, &MainMenuMobileView::Show);
    viewModel.OnForceHideRequestedEvent.Subscribe(this, &MainMenuMobileView::ForceHide);
    viewModel.OnOpenHeroesRequestedEvent.Subscribe(this, [this] { StartRoutine(ForceClickOnHeroesButton()); });
    // These buttons hold their own locked looks.
    SubscribeWithLooks(viewModel.IsAchievementsMenuUnlocked, _achievementsButton, _achievementsBadge);
    // One flag drives both buttons because both lead to the shop, the second with the stockpile
    // shown.
    Subscribe(viewModel.IsShopMenuUnlocked, {&_shopButton, &_stockpileButton});
    SubscribeWithLooks(viewModel.IsDailyRewardMenuUnlocked, _dailyRewardButton, _dailyRewardButtonEffect);
    Subscribe(viewModel.IsHeroesMenuUnlocked, {&_heroesButton});
    SubscribeWithLooks(viewModel.IsGameEventsUnlocked, _gameEventsButton, _gameEventsButtonEffect);
    // This flag is static and outlives the view, so a subscription left behind would call into a
    // destroyed object.
    MainMenuViewModel::CanCreateNewcomersOfferProduct.Subscribe(
        this,
        [this](bool canCreate) {
            if (canCreate) _timedCombo = _timedComboFactory->Create(*_safeArea);
        },
        true);
    _playPanel->Initialize();
    if (_stockpile) _stockpile->Initialize(viewModel.RewardStockpileService, viewModel.StorageService);
}

template <class Effect>
void MainMenuMobileView::SubscribeWithLooks(const Observable<bool>& unlocked, const FeatureButton& button,
                                            const Ref<Effect>& effect) {
    // The button is held by reference, so callers must pass a member of the view and not a local.
    // The component is held by copy, and its looks are asked for at each change of the flag.
    unlocked.Subscribe(this, [&button, effect](bool value) {
        if (!button.Button) return;
        if (effect)
            button.Show(value, effect->LockedView());
        else
            button.Show(value);
    });
}

// The handler owns the list but not the buttons it points at, which must live as long as the
// subscription. A button the hub leaves out is skipped when a value arrives, so callers may list
// it regardless.
void MainMenuMobileView::Subscribe(const Observable<bool>& unlocked, std::vector<const FeatureButton*> buttons) {
    unlocked.Subscribe(this, [buttons = std::move(buttons)](bool value) {
        for (const FeatureButton* button : buttons)
            if (button->Button) button->Show(value);
    });
}

void MainMenuMobileView::Dispose() {
    // Initialize can't have subscribed without a view model, so there is nothing to undo when none
    // is set. The play panel is disposed either way.
    if (HasViewModel()) {
        MainMenuViewModel& viewModel = ViewModel();
        for (Event<>* event : {&viewModel.OnShowRequestedEvent, &viewModel.OnForceHideRequestedEvent,
                               &viewModel.OnOpenHeroesRequestedEvent})
            event->Unsubscribe(this);
        for (const Observable<bool>* flag :
             {&viewModel.IsAchievementsMenuUnlocked, &viewModel.IsShopMenuUnlocked,
              &MainMenuViewModel::CanCreateNewcomersOfferProduct, &viewModel.IsDailyRewardMenuUnlocked,
              &viewModel.IsHeroesMenuUnlocked, &viewModel.IsGameEventsUnlocked})
            flag->Unsubscribe(this);
    }
    _playPanel->Dispose();
}

void MainMenuMobileView::Show() {
    if (_achievementsBadge) _achievementsBadge->Setup();
    // The root must be active before the panel's Setup, which returns at once on an inactive
    // object.
    _root->SetActive(true);
    _playPanel->Setup();
    // Two slides running together would both set the position of _buttonsRoot, so the earlier one
    // ends first. The new slide starts again from the hidden position, wherever the old one had
    // got to.
    _sliding.Stop();
    _sliding = StartRoutine(SlideIn());
}

Routine MainMenuMobileView::SlideIn() {
    // Read anew each frame: a turn of the screen moves both ends.
    co_await TweenExtensions::Progress(_showDuration, [this](float p) {
        _buttonsRoot->SetPosition(
            Lerp(_hiddenPosition->Position(), _defaultPosition->Position(), EasingFunctions::DefaultEasing(p)));
    });
}

void MainMenuButtonLabelsSizeController::Describe(Fields& fields) {
    fields("shopLabel", _labels[0]).Required();
    fields("heroesLabel", _labels[1]).Required();
    fields("questsLabel", _labels[2]).Required();
}

void MainMenuButtonLabelsSizeController::Start() {
    // A new text, such as another language's, has another width, so the shared size is worked out
    // again each time any label changes.
    for (const Ref<LocalizedText>& label : _labels)
        label->OnTextChangedEvent.Subscribe(this, [this] { Fit(); });
    Fit();
}

void MainMenuButtonLabelsSizeController::OnDestroy() {
    for (const Ref<LocalizedText>& label : _labels)
        if (label) label->OnTextChangedEvent.Unsubscribe(this);
}

// Scales each label's font by the room it has over the width it wants, then gives all of them the
// smallest result. A label 200 wide that wants 250 at size 40 gives 200 / 250 * 40 = 32; one 180
// wide that wants 120 gives 60; all get 32. Running it again changes nothing, as the first then
// wants 200 at size 32 and gives 32 once more. Height plays no part.
void MainMenuButtonLabelsSizeController::Fit() const {
    float size = std::numeric_limits<float>::max();
    for (const Ref<LocalizedText>& text : _labels) {
        const Label& label = text->Text();
        // An empty label wants no width. Skipping it avoids a division by zero and keeps it from
        // deciding the size, though it still receives the result.
        if (label.PreferredWidth() > 0)
            size = std::min(size, label.GetRect().LocalRect().Width / label.PreferredWidth() * label.FontSize());
    }
    // No label had any text to measure, so the fonts stay as they are.
    if (size == std::numeric_limits<float>::max()) return;
    for (const Ref<LocalizedText>& text : _labels)
        text->Text().SetFontSize(size);
}

// Acts out a press on the heroes button for OpenHeroesWithEffect. The pause runs with or without
// the effect, and the screen is then opened through the view model directly, so it works even on a
// hub with no heroes button.
Routine MainMenuMobileView::ForceClickOnHeroesButton() {
    if (_heroesButtonEffect) co_await _heroesButtonEffect->ClickEffect();
    co_await WaitForSeconds(0.35f);
    ViewModel().Heroes();
}

} // namespace dravelund
