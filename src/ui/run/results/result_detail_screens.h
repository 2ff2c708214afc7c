#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "ledger/statistics/game_stats.h"
#include "ui/run/cards/card.h"
#include "ui/run/hud/settings_panels.h"

// The result screen's detail views for a tabbed layout: the tab bar, the sliding strip of screens, the lists of the
// abilities used, the artefacts and the achievements of the run, and the row of its stages.
namespace dravelund {

class BaseAchievementNotification;
class LocalizedText;

// "62:05": minutes and seconds, the minutes in full however many.
std::string UsageTimeText(int ownedSeconds);

// Four tabs, one lit; it slides in each time it is shown.
class GuiGameResultsScreenButtons : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup();
    void SelectGameStats();
    void SetImageActive(Ref<engine::Image> newActiveImage);
    void OnClickGameStatsButton() { Select(_gameStatsButtonImage, OnSelectGameStatsEvent); }
    void OnClickAbilitiesStats() { Select(_abilitiesStatsButtonImage, OnSelectAbilitiesStatsEvent); }
    void OnClickArtefactsStats() { Select(_artefactsStatsButtonImage, OnSelectArtefactsStatsEvent); }
    void OnClickAchievementsStats() { Select(_achievementsStatsButtonImage, OnSelectAchievementsStatsEvent); }

    Event<> OnSelectGameStatsEvent, OnSelectAbilitiesStatsEvent, OnSelectArtefactsStatsEvent,
        OnSelectAchievementsStatsEvent;

private:
    void OnEnable() override;
    void Select(const Ref<engine::Image>& image, const Event<>& event);
    Routine SlideIn();

    AssetRef<Sprite> _activeButtonSprite, _inactiveButtonSprite;
    Ref<Button> _gameStatsButton, _abilitiesStatsButton, _artefactsStatsButton, _achievementsStatsButton;
    Ref<engine::Image> _gameStatsButtonImage, _abilitiesStatsButtonImage, _artefactsStatsButtonImage,
        _achievementsStatsButtonImage;
    Ref<Transform> _buttonsRoot, _defaultButtonsPosition, _hiddenButtonsPosition;
    float _appearDuration = 0.4f;
    Ref<engine::Image> _lastActiveImage;
    Owner _clicks;
};

// A strip of screens side by side, slid so that the chosen one stands where the root is.
class GuiScreensController : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScreen(int index);
    // The same, at once.
    void ForceShowScreen(int index);

private:
    Vec3 Movement(int index) const;

    float _movementTime = 0.35f;
    std::vector<Ref<RectTransform>> _screens;
    Ref<RectTransform> _screensContainer;
    Ref<RectTransform> _root;
    ExCoroutine _movement{this};
};

// What a detail screen shows in place of a list that came out empty; optional.
class EmptyListState {
public:
    void Describe(Fields& fields);
    void Show(bool isEmpty) const;

private:
    Ref<GameObject> _emptyState;
};

class GuiAbilitiesScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const GameStats& gameStats) const { DisplayAbilityUsageStatistics(gameStats.AbilityToDamageDict); }
    void DisplayAbilityUsageStatistics(const OrderedMap<std::string, AbilityUsageComponent>& usages) const;

private:
    Ref<RectTransform> _abilitiesContainer;
    Template<AbilityPrefab> _rowPrefab;
    EmptyListState _empty;
};

class GuiArtefactsScreen : public ArtefactCardsView {
public:
    void Describe(Fields& fields) override;
    void DisplaySelectedCardsStatistics(const std::vector<AssetRef<ArtefactData>>& artefacts) const override;

private:
    EmptyListState _empty;
};

// One achievement of the run in the list.
class BaseGameResultAchievementNotificationView : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Setup(const BaseAchievementNotification& notification);
    float Height() const;

private:
    Ref<RectTransform> _root;
    Ref<LocalizedText> _descriptionText;
};

class GameResultKillEnemyAchievementNotificationView : public BaseGameResultAchievementNotificationView {
public:
    void Describe(Fields& fields) override;
    void Setup(const BaseAchievementNotification& notification) override;

private:
    Ref<engine::Image> _iconImage;
};

class GameResultAbilityLevelAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultCompleteStageAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultHeroLevelAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultKillAllEnemiesAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultKillAnyEnemyAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultKillBossAchievementNotificationView : public BaseGameResultAchievementNotificationView {};
class GameResultUpgradeAllAbilitiesAchievementNotificationView : public BaseGameResultAchievementNotificationView {};

class GuiAchievementsScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const GameStats& gameStats) const { CreateCompletedAchievements(gameStats.CompletedAchievements); }
    void CreateCompletedAchievements(const std::vector<std::shared_ptr<BaseAchievementNotification>>& records) const;
    // Null for a record of a kind that the run never makes.
    Ref<BaseGameResultAchievementNotificationView>
    CreateAchievementNotificationView(const BaseAchievementNotification* achievementNotification) const;

private:
    Ref<RectTransform> _container;
    Ref<VerticalLayoutGroup> _verticalLayoutGroup;
    Template<BaseGameResultAchievementNotificationView> _killEnemyPrefab, _abilityLevelPrefab, _completeStagePrefab,
        _heroLevelPrefab, _killAllEnemiesPrefab, _killAnyEnemyPrefab, _killBossPrefab, _upgradeAllAbilitiesPrefab;
    EmptyListState _empty;
};

// One stage in the row: done, or not reached.
class GuiStageProgressPart : public Component {
public:
    void Describe(Fields& fields) override;
    void SetState(bool isComplete) const;

private:
    Ref<Graphic> _completeImage, _failedImage;
};

class GuiStageProgress : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int stagesCount, int completedStagesCount);
    void CreateStageParts(int count);
    const std::vector<Ref<GuiStageProgressPart>>& Parts() const { return _stageProgressParts; }

private:
    Template<GuiStageProgressPart> _startPrefab, _middlePrefab, _finishPrefab;
    Ref<Transform> _stagesPartsContainer;
    Ref<GameObject> _worldCompleteLabel;
    std::vector<Ref<GuiStageProgressPart>> _stageProgressParts;
};

} // namespace dravelund
