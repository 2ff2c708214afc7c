/*
 * Fills the results page and pays the bonus on the run's gold and keys.
 * GuiGameProgressScreen::Setup hands the copied statistics to the panels, then adds the bonus to
 * the wallet and prepares a count-up from the earned to the multiplied amounts. SetupAnimations,
 * called once the page is open, sends coins flying from the emblem to the coin counter. The timed
 * effects are routines, which need an active object, so a count-up prepared on an inactive page
 * waits for OnEnable.
 */
#include "ui/run/results/gui_game_progress_screen.h"

#include "core/utils/easing.h"
#include "core/utils/math_extensions.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/sheet_animation.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_configuration.h"
#include "meta/descent/heat_service.h"
#include "meta/hero/book_data.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/widgets/currency_views.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/results/game_result_abilities.h"
#include "ui/run/results/result_detail_screens.h"

namespace dravelund {
namespace {

// Coins appear 1.4 seconds after they are sent and fly for 0.8 to 1.5, landing between 2.2 and
// 2.9. The count-up starts 2 seconds into its own routine, so the numbers climb as the coins come
// in.
constexpr float CoinsDelay = 1.4f;
constexpr float CountUpDelay = 2;
constexpr float AppearDelay = 0.3f;
constexpr float PopInSeconds = 0.75f;

// Drops the fraction, so a bonus is never rounded up: 37.5 becomes 37.
int Truncated(float value) {
    return static_cast<int>(value);
}

// The target is taken by value because the routine outlives the caller's list of targets.
Routine PopIn(Ref<Transform> target, float delay) {
    co_await WaitForSeconds(delay);
    co_await TweenExtensions::Progress(PopInSeconds, [target](float p) {
        // The object may be destroyed while the tween runs, so it is checked at each step.
        if (target) target->SetLocalScale(EasingFunctions::DefaultEasing(p));
    });
}

// Gives the first idle frame of the chosen skin, or an empty reference when the skin, its
// animations or the frames are missing. ShowSprite accepts the empty one.
AssetRef<Sprite> HeroIcon(const IGameStartupService& startup) {
    const AssetRef<SkinData> skin = startup.HeroSkin();
    if (!skin || !skin->Animations() || !skin->Animations()->IdleAnimation()) return {};
    const auto& frames = skin->Animations()->IdleAnimation()->Animation().Frames;
    return frames.empty() ? AssetRef<Sprite>() : frames.front();
}

void ShowSprite(engine::Image& image, AspectRatioFitter& fitter, AssetRef<Sprite> sprite) {
    image.SetSprite(sprite);
    // Without a sprite, or with one of zero height, the fitter keeps its ratio, which also avoids
    // dividing by zero.
    if (sprite && sprite->Bounds().Height > 0) fitter.SetAspectRatio(sprite->Bounds().Width / sprite->Bounds().Height);
}

} // namespace

void HandOfMidasButtonView::Describe(Fields& fields) {
    fields("buttonRect", _buttonRect).Required();
    fields("targetCoinsRect", _targetCoinsRect).Required();
    fields("coinPrefab", _coinPrefab).Required();
}

void HandOfMidasButtonView::Show(int coinsCount) {
    // Activated first, because the coins' routines are started on this component.
    GetObject().SetActive(true);
    ShowCoinsAnimation(coinsCount);
}

void HandOfMidasButtonView::ShowCoinsAnimation(int coinsCount) {
    for (int coin = 0; coin < coinsCount; ++coin) {
        // Offsets are shares of the emblem's size measured from its centre, so half either way
        // reaches the edges. With the centre at 300 and a width of 200, an offset of 0.25 starts
        // the coin at 350.
        const float x = Random::Range(-0.5f, 0.5f);
        const float y = Random::Range(-0.5f, 0.5f);
        // A separate flight time for each coin spreads out the arrivals.
        const float seconds = Random::Range(0.8f, 1.5f);
        StartRoutine(FlyCoin({x, y}, seconds));
    }
}

// The start is placed when the coin appears, as a share of the emblem's rectangle, since the page is still sliding
// and growing when the coins are sent.
Routine HandOfMidasButtonView::FlyCoin(Vec2 offset, float seconds) {
    co_await WaitForSeconds(CoinsDelay);
    const Rect area = _buttonRect->WorldBounds();
    const Vec3 start(area.Center() + offset * area.Size(), 0);
    const Ref<RectTransform> coin = Instantiate(_coinPrefab, GetObject());
    coin->SetPosition(start);
    co_await TweenExtensions::Progress(seconds, [this, coin, start](float p) {
        // The counter's place is read again at each step, because the page may still be moving; a
        // target fixed at the start could leave the coin beside it.
        const Vec3 target(_targetCoinsRect->WorldBounds().Center(), 0);
        coin->SetPosition(start + p * (target - start));
    });
    coin->GetObject().Destroy();
}

void GameResultStatsPanel::Describe(Fields& fields) {
    fields("killCountPanel", _killCountPanel).Required();
    fields("coinsView", _coinsView).Required();
    fields("keysView", _keysView).Required();
    fields("timeSpanView", _timeSpanView).Required();
    fields("booksPanel", _booksPanel).Required();
    fields("bookIconPrefab", _bookIconPrefab).Required();
    fields("booksRoot", _booksRoot).Required();
}

void GameResultStatsPanel::Setup(int kills, int gold, int keys, const std::vector<AssetRef<RunBook>>& books) const {
    _killCountPanel->UpdateKillCountValue(kills);
    SetGold(gold);
    SetKey(keys);
    // This overload shows books in place of a time, so the time view is hidden; the one that takes
    // a time span switches it back on.
    _timeSpanView->GetObject().SetActive(false);
    _booksPanel->SetActive(!books.empty());
    for (const AssetRef<RunBook>& book : books) {
        const Ref<engine::Image> icon = Instantiate(_bookIconPrefab, _booksRoot->GetObject());
        icon->GetObject().SetActive(true);
        // Each collected book has to be a BookSo, as the result of the cast is used unchecked.
        icon->SetSprite(book.As<BookSo>()->Sprite());
    }
}

void GameResultStatsPanel::Setup(int kills, TimeSpan time, int gold, int keys) const {
    _killCountPanel->UpdateKillCountValue(kills);
    SetGold(gold);
    SetKey(keys);
    _timeSpanView->GetObject().SetActive(true);
    _timeSpanView->Setup(time);
}

// Called by Setup for the first value and then by the count-up for each step, so it must stay
// cheap and free of side effects on the wallet.
void GameResultStatsPanel::SetGold(int gold) const {
    _coinsView->SetCoinsValue(gold);
}

void GameResultStatsPanel::SetKey(int key) const {
    _keysView->SetKeysValue(key);
}

void GameResultRunInfoPanel::Describe(Fields& fields) {
    fields("runNameLocalizedText", _runNameLocalizedText).Required();
    fields("runNameText", _runNameText).Required();
    fields("heatLevelLabel", _heatLevelLabel).Required();
    fields("highScoreLabel", _highScoreLabel).Required();
    fields("storyViewGroup", _storyViewGroup).Required();
    fields("infinityGameGroup", _infinityGameGroup).Required();
    fields("descentViewGroup", _descentViewGroup).Required();
    fields("storyHeroImage", _storyHeroImage).Required();
    fields("infinityGameHeroImage", _infinityGameHeroImage).Required();
    fields("descentHeroImage", _descentHeroImage).Required();
    fields("storyHeroAspectRatioFitter", _storyHeroAspectRatioFitter).Required();
    fields("infinityGameHeroAspectRatioFitter", _infinityGameHeroAspectRatioFitter).Required();
    fields("descentHeroAspectRatioFitter", _descentHeroAspectRatioFitter).Required();
    fields("descentWorldImage", _descentWorldImage).Required();
    fields("descentWorldAspectRatioFitter", _descentWorldAspectRatioFitter).Required();
    fields("storyKey", _storyKey).Required();
    fields("infinityHellKey", _infinityHellKey).Required();
    fields("progressLabel", _progressLabel).Required();
    fields("progressFormatKey", _progressFormatKey).Required();
}

void GameResultRunInfoPanel::Inject(Container& services) {
    services.Inject(_gameStartupService, _descentGameModeService, _heatService, _infinityGameService);
}

void GameResultRunInfoPanel::Setup(bool isVictory) const {
    const AssetRef<Sprite> icon = HeroIcon(*_gameStartupService);
    const AssetRef<RunScenario> scenario = _gameStartupService->RunScenario();
    // Without a scenario the page falls back to the story view.
    const GameModeEnum mode = scenario ? scenario->GameMode() : GameModeEnum::Story;
    if (mode == GameModeEnum::Descent) {
        SetupDescentView(icon, _descentGameModeService->GetSelectedWorld());
        const auto& heat = _gameStartupService->HeatConfiguration();
        const int heatLevel = heat ? heat->HeatLevel() : 0;
        _heatLevelLabel->GetObject().SetActive(true);
        _heatLevelLabel->SetText(std::to_string(heatLevel));
        // Matching the stored best is enough, but the run must be won. With a best of 3, a victory
        // at heat 3 shows the label, while a victory at 2 or a defeat at 5 does not. A run without
        // a heat configuration counts as heat 0.
        _highScoreLabel->SetActive(
            isVictory && heatLevel >= _heatService->GetHeatHighScore(_descentGameModeService->GetSelectedWorldIdx()));
        // Leaves before the line below, which hides the heat label for the other modes.
        return;
    }
    _heatLevelLabel->GetObject().SetActive(false);
    if (mode == GameModeEnum::InfinityGame) {
        SetupInfinityHellView(icon);
        _highScoreLabel->SetActive(_infinityGameService->NewHighScore);
    } else {
        // Any mode other than descent and infinity lands here, and has no high score to announce.
        SetupStoryView(icon);
        _highScoreLabel->SetActive(false);
    }
}

void GameResultRunInfoPanel::ShowProgress(int stage, int stagesCount, TimeSpan duration) const {
    // Seconds are rounded down, so 95.8 seconds are shown as 95.
    _progressLabel->SetText(
        _progressFormatKey.GetString(stage, stagesCount, UsageTimeText(FloorToInt(duration.TotalSeconds()))));
}

void GameResultRunInfoPanel::SetupDescentView(AssetRef<Sprite> heroIconSprite, const DescentWorldConfig& world) const {
    SetupDescentHeroIcon(heroIconSprite);
    ShowOnly(_descentViewGroup);
    // The world's name arrives as finished text rather than a key, so it goes to the plain label.
    ShowRunName(nullptr, world.WorldName().GetString());
    SetupDescentWorldIcon(world.WorldSprite());
}

void GameResultRunInfoPanel::SetupInfinityHellView(AssetRef<Sprite> heroIconSprite) const {
    SetupInfinityHellHeroIcon(heroIconSprite);
    ShowOnly(_infinityGameGroup);
    ShowRunName(&_infinityHellKey, {});
}

void GameResultRunInfoPanel::SetupStoryView(AssetRef<Sprite> heroIconSprite) const {
    SetupStoryHeroIcon(heroIconSprite);
    ShowOnly(_storyViewGroup);
    ShowRunName(&_storyKey, {});
}

void GameResultRunInfoPanel::SetupStoryHeroIcon(AssetRef<Sprite> sprite) const {
    ShowSprite(*_storyHeroImage, *_storyHeroAspectRatioFitter, sprite);
}

void GameResultRunInfoPanel::SetupInfinityHellHeroIcon(AssetRef<Sprite> sprite) const {
    ShowSprite(*_infinityGameHeroImage, *_infinityGameHeroAspectRatioFitter, sprite);
}

void GameResultRunInfoPanel::SetupDescentHeroIcon(AssetRef<Sprite> sprite) const {
    ShowSprite(*_descentHeroImage, *_descentHeroAspectRatioFitter, sprite);
}

void GameResultRunInfoPanel::SetupDescentWorldIcon(AssetRef<Sprite> sprite) const {
    ShowSprite(*_descentWorldImage, *_descentWorldAspectRatioFitter, sprite);
}

// Compares object identity, so the argument has to be one of the three groups; anything else would
// hide them all.
void GameResultRunInfoPanel::ShowOnly(const Ref<GameObject>& shown) const {
    for (const Ref<GameObject>* group : {&_storyViewGroup, &_infinityGameGroup, &_descentViewGroup})
        (*group)->SetActive(group->Get() == shown.Get());
}

// Two labels share the place of the run's name, and exactly one is active. A key selects the
// localised label and a null key the plain one. The pointer is used during the call and not kept.
void GameResultRunInfoPanel::ShowRunName(const LocalizationKey* key, std::string_view plainName) const {
    _runNameLocalizedText->GetObject().SetActive(key != nullptr);
    _runNameText->GetObject().SetActive(key == nullptr);
    if (key)
        _runNameLocalizedText->SetLocalizationKey(*key);
    else
        _runNameText->SetText(plainName);
}

void GameResultArtefactsPanel::DisplaySelectedCardsStatistics(
    const std::vector<AssetRef<ArtefactData>>& artefacts) const {
    // Hides the whole card area when no artefact was taken, so no empty frame is left on the page.
    _cardsRoot->GetObject().SetActive(!artefacts.empty());
    ArtefactCardsView::DisplaySelectedCardsStatistics(artefacts);
}

void GuiGameProgressScreen::Describe(Fields& fields) {
    fields("victoryView", VictoryView).Required();
    fields("defeatView", DefeatView).Required();
    fields("statsPanel", _statsPanel).Required();
    fields("runInfoPanel", _runInfoPanel).Required();
    fields("abilitiesPanel", _abilitiesPanel).Required();
    fields("artefactsPanel", _artefactsPanel).Required();
    fields("showGoldDuration", _showGoldDuration).AtLeast(0);
    fields("rewardButton", _rewardButton).Required();
    fields("handOfMidasButtonView", _handOfMidasButtonView).Required();
    fields("midasValueTransform", _midasValueTransform).Required();
}

void GuiGameProgressScreen::Setup(const GameStats& gameStats, int stagesCount, IStorageService& storageService,
                                  ICurrencyChangeNotificationService& currencyChangeNotificationService,
                                  IGameStartupService& gameStartupService, IInfinityGameService& infinityGameService) {
    // Kept as a copy, since the bonus steps read it from the member and the ability pointers below
    // point into it.
    _gameStats = gameStats;
    // Stored as plain pointers, so the services must outlive this screen.
    _storageService = &storageService;
    _walletProvider = &_storageService->Wallet();
    _currencyChangeNotificationService = &currencyChangeNotificationService;
    const bool tryMode = gameStartupService.IsTryMode();

    // The run is won when the completed stages equal the scenario's count.
    const bool victory = stagesCount == _gameStats.CompletedStagesCount;
    VictoryView->SetActive(victory);
    DefeatView->SetActive(!victory);

    const AssetRef<RunScenario> scenario = gameStartupService.RunScenario();
    if (scenario && scenario->GameMode() == GameModeEnum::InfinityGame)
        _statsPanel->Setup(_gameStats.KillCount, infinityGameService.LastTimeSpan, _gameStats.GoldEarned,
                           _gameStats.KeysEarned);
    else
        _statsPanel->Setup(_gameStats.KillCount, _gameStats.GoldEarned, _gameStats.KeysEarned,
                           _gameStats.BooksCollected);
    _runInfoPanel->Setup(victory);
    // A lost run ends on the stage after the last one it completed.
    const int stages = std::max(stagesCount, 1);
    // With 3 of 5 stages completed this shows 4 of 5. After a victory 5 + 1 is capped to 5 of 5. A
    // count of 0 is treated as 1, so the text never reads "of 0".
    _runInfoPanel->ShowProgress(std::min(_gameStats.CompletedStagesCount + 1, stages), stages, _gameStats.TimeSurvived);

    std::vector<const AbilityUsageComponent*> abilities;
    // The pointers refer to entries of the member map, not to copies. The map's order is also the
    // order in which the icons appear and in which ties in damage are ranked.
    for (const auto& [id, usage] : _gameStats.AbilityToDamageDict)
        abilities.push_back(&usage);
    _abilitiesPanel->Setup(abilities);
    _artefactsPanel->DisplaySelectedCardsStatistics(_gameStats.SelectedArtefacts);

    ConfigureMidasButton(tryMode);
    if (!tryMode) {
        // The base earnings are only scheduled as a notification here, whereas the bonus is also
        // added to the wallet in AddMidasResources. A try run schedules neither.
        _currencyChangeNotificationService->ScheduleCurrencyReward(CurrencyEnum::Gold, _gameStats.GoldEarned);
        _currencyChangeNotificationService->ScheduleCurrencyReward(CurrencyEnum::Key, _gameStats.KeysEarned);
    }
    // An inactive page skips the pop-in effects; unlike the count-up, they are not held for later.
    if (GetObject().ActiveInHierarchy()) StartRoutine(ShowAppearEffects());
}

void GuiGameProgressScreen::SetupAnimations() {
    _handOfMidasButtonView->Show(COINS_VIEW_EFFECT_COUNT);
}

void GuiGameProgressScreen::ConfigureMidasButton(bool tryMode) {
    _rewardButton->Disable();
    // The bonus is granted here without a press; the button, disabled above, just shows the earned
    // and the multiplied gold.
    AddMidasResources(tryMode);
    _rewardButton->SetGoldValues(_gameStats.GoldEarned, Truncated(GetGoldMlt() * _gameStats.GoldEarned));
}

// A try run is paid nothing, but its page counts up to what the bonus would make of its earnings all the same.
void GuiGameProgressScreen::AddMidasResources(bool tryMode) {
    const int gold = _gameStats.GoldEarned, keys = _gameStats.KeysEarned;
    if (!tryMode) {
        // Only the part above the earnings is added. At a multiplier of 1.5, 25 gold gives 12.5
        // extra, cut to 12, and 25 + 12 matches the displayed total of 37.5 cut to 37. A
        // multiplier of 1 gives an extra of 0.
        const int extraGold = Truncated((GetGoldMlt() - 1) * static_cast<float>(gold));
        const int extraKeys = Truncated((GetKeysMlt() - 1) * static_cast<float>(keys));
        _walletProvider->Add(CurrencyEnum::Gold, extraGold);
        _currencyChangeNotificationService->ScheduleCurrencyReward(CurrencyEnum::Gold, extraGold);
        _walletProvider->Add(CurrencyEnum::Key, extraKeys);
        _currencyChangeNotificationService->ScheduleCurrencyReward(CurrencyEnum::Key, extraKeys);
    }
    // Drops an earlier count-up, whether started or held, so that a repeated Setup does not leave
    // it waiting to write old amounts over the new ones.
    _countUp.Stop();
    _heldCountUp.reset();
    // For gold and for keys alike the total comes before the starting value, and all are of the
    // same type, so a swap would compile and count downwards.
    Routine countUp = DelayedCountUp(Truncated(GetGoldMlt() * static_cast<float>(gold)), gold,
                                     Truncated(GetKeysMlt() * static_cast<float>(keys)), keys, CountUpDelay);
    if (GetObject().ActiveInHierarchy())
        _countUp = StartRoutine(std::move(countUp));
    else
        _heldCountUp.emplace(std::move(countUp));
}

void GuiGameProgressScreen::OnEnable() {
    // The exchange empties the holder as it takes the routine out, so enabling the page again does
    // not start the same count-up twice.
    if (_heldCountUp) _countUp = StartRoutine(*std::exchange(_heldCountUp, std::nullopt));
}

Routine GuiGameProgressScreen::DelayedCountUp(int totalGold, int goldStart, int totalKeys, int keysStart, float delay) {
    co_await WaitForSeconds(delay);
    // The two counts are started without being awaited, so gold and keys climb side by side over
    // the same duration.
    StartRoutine(OrsikTweenExtensions::DoInt(goldStart, totalGold, _showGoldDuration,
                                             [this](int value) { _statsPanel->SetGold(value); }));
    StartRoutine(OrsikTweenExtensions::DoInt(keysStart, totalKeys, _showGoldDuration,
                                             [this](int value) { _statsPanel->SetKey(value); }));
}

Routine GuiGameProgressScreen::ShowAppearEffects() {
    // The panels' transforms are paired with their panels' lifetimes, so that the references can
    // tell when the panel is gone.
    const std::array<Ref<Transform>, 6> targets{
        Ref<Transform>(&_statsPanel->GetTransform(), _statsPanel->GetLifetime()),
        Ref<Transform>(&_runInfoPanel->GetTransform(), _runInfoPanel->GetLifetime()),
        Ref<Transform>(&_abilitiesPanel->GetTransform(), _abilitiesPanel->GetLifetime()),
        Ref<Transform>(&_artefactsPanel->GetTransform(), _artefactsPanel->GetLifetime()),
        _midasValueTransform,
        Ref<Transform>(&_handOfMidasButtonView->GetTransform(), _handOfMidasButtonView->GetLifetime())};
    // Paired with the targets by index, so a new target needs a delay in the same place. Counted
    // after the first 0.3 seconds, the last one starts at 1.55 and is full size at 2.3.
    constexpr std::array delays{0.f, 0.f, 0.5f, 0.75f, 0.75f, 1.25f};
    // Everything shrinks before the first wait; otherwise the panels would be seen at full size
    // and then vanish.
    for (const Ref<Transform>& target : targets)
        target->SetLocalScale(0);
    co_await WaitForSeconds(AppearDelay);
    for (std::size_t i = 0; i < targets.size(); ++i)
        StartRoutine(PopIn(targets[i], delays[i]));
}

} // namespace dravelund
