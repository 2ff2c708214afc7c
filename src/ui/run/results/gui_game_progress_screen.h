#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "ledger/statistics/game_stats.h"
#include "shell/localisation/localization_key.h"
#include "shell/widgets/reward_button.h"
#include "ui/run/cards/card.h"

namespace dravelund {

class CoinsView;
class DescentGameModeService;
class DescentWorldConfig;
class GameResultAbilitiesPanel;
class GuiKillCountPanel;
class ICurrencyChangeNotificationService;
class IGameStartupService;
class IHeatService;
class IInfinityGameService;
class IStorageService;
class KeysView;
class LocalizedText;
class TimeSpanView;
class WalletProvider;

// The emblem of the gold bonus, from which coins fly to the gold counter.
class HandOfMidasButtonView : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(int coinsCount);
    void ShowCoinsAnimation(int coinsCount);
    void ForceHide() const { GetObject().SetActive(false); }

private:
    Routine FlyCoin(Vec2 offset, float seconds);

    Ref<RectTransform> _buttonRect;
    Ref<RectTransform> _targetCoinsRect;
    Template<RectTransform> _coinPrefab;
};

// Kills, gold, keys, and the books found, or for an endless run the time it lasted.
class GameResultStatsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int kills, int gold, int keys, const std::vector<AssetRef<RunBook>>& books) const;
    void Setup(int kills, TimeSpan time, int gold, int keys) const;
    void SetGold(int gold) const;
    void SetKey(int key) const;

private:
    Ref<GuiKillCountPanel> _killCountPanel;
    Ref<CoinsView> _coinsView;
    Ref<KeysView> _keysView;
    Ref<TimeSpanView> _timeSpanView;
    Ref<GameObject> _booksPanel;
    Template<engine::Image> _bookIconPrefab;
    Ref<Transform> _booksRoot;
};

// Which hero ran what: the story, the endless hell, or a world of the descent with its heat.
class GameResultRunInfoPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(bool isVictory) const;
    // How far the run got and how long it lasted. Stage is counted from 1.
    void ShowProgress(int stage, int stagesCount, TimeSpan duration) const;

private:
    void SetupDescentView(AssetRef<Sprite> heroIconSprite, const DescentWorldConfig& world) const;
    void SetupInfinityHellView(AssetRef<Sprite> heroIconSprite) const;
    void SetupStoryView(AssetRef<Sprite> heroIconSprite) const;
    void SetupStoryHeroIcon(AssetRef<Sprite> sprite) const;
    void SetupInfinityHellHeroIcon(AssetRef<Sprite> sprite) const;
    void SetupDescentHeroIcon(AssetRef<Sprite> sprite) const;
    void SetupDescentWorldIcon(AssetRef<Sprite> sprite) const;
    void ShowOnly(const Ref<GameObject>& shown) const;
    void ShowRunName(const LocalizationKey* key, std::string_view plainName) const;

    Ref<LocalizedText> _runNameLocalizedText;
    Ref<Label> _runNameText;
    Ref<Label> _heatLevelLabel;
    Ref<GameObject> _highScoreLabel;
    Ref<GameObject> _storyViewGroup, _infinityGameGroup, _descentViewGroup;
    Ref<engine::Image> _storyHeroImage, _infinityGameHeroImage, _descentHeroImage;
    Ref<AspectRatioFitter> _storyHeroAspectRatioFitter, _infinityGameHeroAspectRatioFitter,
        _descentHeroAspectRatioFitter;
    Ref<engine::Image> _descentWorldImage;
    Ref<AspectRatioFitter> _descentWorldAspectRatioFitter;
    LocalizationKey _storyKey, _infinityHellKey;
    Ref<Label> _progressLabel;
    LocalizationKey _progressFormatKey;

    Ref<IGameStartupService> _gameStartupService;
    Ref<DescentGameModeService> _descentGameModeService;
    Ref<IHeatService> _heatService;
    Ref<IInfinityGameService> _infinityGameService;
};

// The run's artefacts as face-up cards, over the words that say there are none.
class GameResultArtefactsPanel : public ArtefactCardsView {
public:
    void DisplaySelectedCardsStatistics(const std::vector<AssetRef<ArtefactData>>& artefacts) const override;
};

// The results page: victory or defeat, the run's figures, and the bonus on its pay, which is granted here.
class GuiGameProgressScreen : public Component {
public:
    static constexpr float MIDAS_GOLD_MLT = 3.0f;
    static constexpr float MIDAS_KEYS_MLT = 2.0f;
    static constexpr int COINS_VIEW_EFFECT_COUNT = 25;

    void Describe(Fields& fields) override;

    void Setup(const GameStats& gameStats, int stagesCount, IStorageService& storageService,
               ICurrencyChangeNotificationService& currencyChangeNotificationService,
               IGameStartupService& gameStartupService, IInfinityGameService& infinityGameService);
    void SetupAnimations();

    static float GetGoldMlt() { return MIDAS_GOLD_MLT; }
    static float GetKeysMlt() { return MIDAS_KEYS_MLT; }

    // Exactly one of them is shown.
    Ref<GameObject> VictoryView, DefeatView;

private:
    void OnEnable() override;
    void ConfigureMidasButton(bool tryMode);
    void AddMidasResources(bool tryMode);
    Routine ShowAppearEffects();
    Routine DelayedCountUp(int totalGold, int goldStart, int totalKeys, int keysStart, float delay);

    Ref<GameResultStatsPanel> _statsPanel;
    Ref<GameResultRunInfoPanel> _runInfoPanel;
    Ref<GameResultAbilitiesPanel> _abilitiesPanel;
    Ref<GameResultArtefactsPanel> _artefactsPanel;
    float _showGoldDuration = 1;
    Ref<RewardButton> _rewardButton;
    Ref<HandOfMidasButtonView> _handOfMidasButtonView;
    Ref<Transform> _midasValueTransform;

    GameStats _gameStats;
    WalletProvider* _walletProvider = nullptr;
    IStorageService* _storageService = nullptr;
    ICurrencyChangeNotificationService* _currencyChangeNotificationService = nullptr;
    RoutineHandle _countUp;
    // A count-up asked for while the page was switched off starts when it is switched on.
    std::optional<Routine> _heldCountUp;
};

} // namespace dravelund
