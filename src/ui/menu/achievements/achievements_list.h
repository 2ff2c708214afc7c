/*
 * Declares the rows of the achievements list, the widgets a row is built from, the list itself and
 * the menu button that leads to it. BaseAchievementView holds the drawing and claiming that rows
 * share. Two templates derived from it separate achievements that pay at several thresholds from
 * those with one goal, and the final classes supply the data, the target and the report. A row's
 * Initialize must run before its UpdateView, because it sets the achievement and the save that a
 * refresh reads. News of a claim then travels by event, from the row to the list and on to the
 * screen.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ledger/achievements/achievement_data.h"
#include "shell/localisation/localization_key.h"
#include "ui/menu/widgets/menu_widgets.h"

#include <functional>

namespace dravelund {

// The code below handles these types only through references, pointers, Ref and AssetRef, so
// declarations are enough here. A source file that calls their members has to include the full
// headers itself.
class MaskedAreaView;
struct MainMenuMasksContext;

namespace engine {
class AspectRatioFitter;
class VerticalLayoutGroup;
} // namespace engine
class AchievementsSo;
class GameplayRewardItemView;
class IAnalyticsService;
class IInstantiator;
class IStorageService;
class LocalizedText;
class NotificationCircleView;

// How far the row has come: a bar, and its text.
class AchievementProgressView : public Component {
public:
    void Describe(Fields& fields) override;
    // The bar's position and its caption arrive separately, so they agree only if the caller
    // derives both from the same progress.
    void Setup(float progress, const std::string& progressText) const;

private:
    Color _defaultColor, _rewardedColor, _defaultProgressTextColor, _rewardedProgressTextColor;
    Ref<Image> _progressSliderValueImage;
    Ref<Label> _progressText;
};

// Dims the description of what is not reached, or already taken.
class AchievementDescriptionView : public Component {
public:
    void Describe(Fields& fields) override;
    // This and the next two setters replace the same label colour and keep no state, so they can
    // be called in any order and the last call wins.
    void SetCompleted() const { _descriptionText->SetColor(_completedColor); }
    void SetUncompleted() const { _descriptionText->SetColor(_uncompletedColor); }
    void SetRewarded() const { _descriptionText->SetColor(_rewardedColor); }

private:
    // The starting colours are opaque white for completed text and one opaque half grey for both
    // other states. Uncompleted and rewarded still have a field each, so one can be changed
    // without moving the other.
    Color _completedColor{1, 1, 1, 1}, _uncompletedColor{0.5f, 0.5f, 0.5f, 1}, _rewardedColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Label> _descriptionText;
};

// Takes a reached reward; once everything is taken it says so, and takes no more presses.
class AchievementRewardButton : public Component {
public:
    void Describe(Fields& fields) override;
    // The callback is taken by value, so the button can keep it after this call returns. Whatever
    // it captures by pointer or reference must still be alive when the button is pressed.
    void Setup(bool canCollect, std::function<void()> onButtonClick);
    void SetReceived(bool isReceived);

private:
    void Awake() override;

    Color _activeColor, _inactiveColor, _textDefaultColor, _textRewardedColor;
    AssetRef<Sprite> _defaultSprite, _rewardedSprite;
    LocalizationKey _receivedKey;
    Ref<Label> _text, _receivedText;
    Ref<Image> _buttonImage;
    Ref<Button> _button;
    std::function<void()> _onClick;
};

// The widgets of a row, which every kind of row shares: its template is written once for all of them.
class AchievementRowParts : public Component {
public:
    void Describe(Fields& fields) override;

private:
    // Friendship is not inherited, so the row kinds derived from BaseAchievementView cannot reach
    // these widgets. They have to go through the base's Show methods, which keeps the look of a
    // row in one place.
    friend class BaseAchievementView;

    Ref<LocalizedText> _achievementPartDescription;
    Ref<dravelund::AchievementProgressView> _achievementProgressView;
    Ref<dravelund::GameplayRewardItemView> _gameplayRewardItemView;
    Ref<dravelund::AchievementRewardButton> _achievementRewardButton;
    Ref<AchievementDescriptionView> _achievementDescription;
    Ref<GameObject> _defaultBackground, _rewardBackground, _lockBackground;
};

// One achievement of the list. Each kind says what counts, against what, and how a claim is reported.
class BaseAchievementView : public Component {
public:
    virtual void UpdateView() = 0;
    float Height() const;

    void ShowCompleted() const;
    void ShowReward() const;
    void ShowUncompleted() const;

    // The event carries no data, so a listener has to read the new balances and records for
    // itself.
    Event<> OnRewardReceivedEvent;

protected:
    // What a refresh shows: the description and reward, the progress and its target, and what a claim does.
    struct Look {
        // This is a reference, not a copy, so the key must outlive the Look. Binding it to a key
        // that the achievement itself holds is fine; a temporary would be gone before a stored
        // Look was used.
        const LocalizationKey& Description;
        const GameplayRewardItem* Reward;
        int Progress, Target;
        std::function<void()> Claim;
    };
    void Show(const Look& look);
    // Unlike Look, this takes neither a target nor a claim action, since a finished row has
    // nothing left to reach or to press.
    void ShowFinished(const LocalizationKey& description, const GameplayRewardItem* reward, int progress);
    // Grants, records, refreshes the row, tells the list, then reports.
    void Claim(const GameplayRewardItem* reward, const std::function<void()>& record,
               const std::function<void(IAnalyticsService&)>& report);
    void TakeAnalytics();
    // Records are obtained from the save at each call instead of being kept in the row. The
    // pointer is dereferenced without a test, so this may be called only after Keep has set it.
    AchievementRecords Records() const { return AchievementRecordsOf(*_storage); }

    Ref<IAnalyticsService> _analyticsService;
    // The save that the achievement's records are in, and that a claim is written to.
    IStorageService* _storage = nullptr;

private:
    AchievementRowParts& Parts() const;

    // It is mutable so that the const Parts() can assign it, which in turn lets the const Show
    // methods reach the widgets.
    mutable Ref<AchievementRowParts> _parts;
};

// A row whose achievement pays at each threshold of its counter. Each kind holds its achievement, which it keeps
// when it is initialised.
template <class Data>
class ThresholdAchievementView : public BaseAchievementView {
public:
    void UpdateView() override;

protected:
    // Derived rows call this from Initialize, after storing their achievement. Only the address of
    // the save is kept, so the save must outlive the row.
    void Keep(IStorageService& storage) {
        _storage = &storage;
        TakeAnalytics();
    }
    // The result is a mutable reference although the method is const: the row itself does not
    // change, but the achievement it points to can be modified through it.
    virtual Data& Achievement() const = 0;
    // By default the number shown is the achievement's own progress counter. A kind overrides this
    // when the player should see another figure, as the hero level row does.
    virtual int ShownProgress() const { return Achievement().Progress(Records()); }
    virtual void Report(IAnalyticsService& analytics) const = 0;
};

// A row whose achievement has one goal and one reward.
template <class Data>
class SingleGoalAchievementView : public BaseAchievementView {
public:
    void UpdateView() override;

protected:
    // The same step as in the threshold template. It is repeated because the two templates share
    // only BaseAchievementView, which leaves the choice of when to set the save to them.
    void Keep(IStorageService& storage) {
        _storage = &storage;
        TakeAnalytics();
    }
    virtual Data& Achievement() const = 0;
    // Each kind works out its own goal: two count the entries of a list and one reads a level, so
    // the base cannot supply a common answer.
    virtual int Target() const = 0;
    virtual void Report(IAnalyticsService& analytics) const = 0;
};

class KillAnyEnemyAchievementView final : public ThresholdAchievementView<KillAnyEnemyAchievementData> {
public:
    // Initialize is not virtual, and its first parameter differs from row to row, so it must be
    // called on the concrete type. The achievement is stored before Keep runs, so Achievement() is
    // already valid by then.
    void Initialize(KillAnyEnemyAchievementData& achievement, IStorageService& storage) {
        _killAnyEnemyAchievementData = &achievement;
        Keep(storage);
    }

private:
    KillAnyEnemyAchievementData& Achievement() const override { return *_killAnyEnemyAchievementData; }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<KillAnyEnemyAchievementData> _killAnyEnemyAchievementData;
};
class KillEnemyAchievementView final : public ThresholdAchievementView<KillEnemyAchievementData> {
public:
    void Describe(Fields& fields) override;
    void Initialize(KillEnemyAchievementData& achievement, IStorageService& storage) {
        _killEnemyAchievementData = &achievement;
        Keep(storage);
    }
    // This is the one row kind that replaces its template's refresh, and the one with widgets of
    // its own: the enemy's icon and the fitter for its aspect.
    void UpdateView() override;

private:
    KillEnemyAchievementData& Achievement() const override { return *_killEnemyAchievementData; }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<KillEnemyAchievementData> _killEnemyAchievementData;
    Ref<Image> _enemyIconImage;
    Ref<AspectRatioFitter> _enemyIconAspect;
};
class KillBossAchievementView final : public ThresholdAchievementView<KillBossAchievementData> {
public:
    void Initialize(KillBossAchievementData& achievement, IStorageService& storage) {
        _killBossAchievement = &achievement;
        Keep(storage);
    }

private:
    KillBossAchievementData& Achievement() const override { return *_killBossAchievement; }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<KillBossAchievementData> _killBossAchievement;
};
class CompleteStageAchievementView final : public ThresholdAchievementView<CompleteStageAchievementData> {
public:
    void Initialize(CompleteStageAchievementData& achievement, IStorageService& storage) {
        _completeStageAchievementData = &achievement;
        Keep(storage);
    }

private:
    CompleteStageAchievementData& Achievement() const override { return *_completeStageAchievementData; }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<CompleteStageAchievementData> _completeStageAchievementData;
};
class HeroLevelAchievementView final : public ThresholdAchievementView<HeroLevelAchievementData> {
public:
    void Initialize(HeroLevelAchievementData& achievement, IStorageService& storage) {
        _heroLevelAchievement = &achievement;
        Keep(storage);
    }

private:
    HeroLevelAchievementData& Achievement() const override { return *_heroLevelAchievement; }
    // Shows the highest hero level found in the records instead of the achievement's Progress
    // value, which is what the other threshold rows show.
    int ShownProgress() const override { return _heroLevelAchievement->MaxHeroLevel(Records()); }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<HeroLevelAchievementData> _heroLevelAchievement;
};
class MetaUpgradeAchievementView final : public ThresholdAchievementView<MetaUpgradeAchievementData> {
public:
    void Initialize(MetaUpgradeAchievementData& achievement, IStorageService& storage) {
        _metaUpgradeAchievement = &achievement;
        Keep(storage);
    }

private:
    MetaUpgradeAchievementData& Achievement() const override { return *_metaUpgradeAchievement; }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<MetaUpgradeAchievementData> _metaUpgradeAchievement;
};
class KillAllEnemiesAchievementView final : public SingleGoalAchievementView<KillAllEnemiesAchievementData> {
public:
    void Initialize(KillAllEnemiesAchievementData& achievement, IStorageService& storage) {
        _killAllEnemiesAchievement = &achievement;
        Keep(storage);
    }

private:
    KillAllEnemiesAchievementData& Achievement() const override { return *_killAllEnemiesAchievement; }
    // The goal is the number of listed enemies, so a list of 5 gives a target of 5 and an empty
    // one gives 0. The cast is there because size() is unsigned, while Look holds an int.
    int Target() const override { return static_cast<int>(_killAllEnemiesAchievement->TargetEnemies().size()); }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<KillAllEnemiesAchievementData> _killAllEnemiesAchievement;
};
class UpgradeAllAbilitiesAchievementView final : public SingleGoalAchievementView<UpgradeAllAbilitiesAchievementData> {
public:
    void Initialize(UpgradeAllAbilitiesAchievementData& achievement, IStorageService& storage) {
        _upgradeAllAbilitiesAchievement = &achievement;
        Keep(storage);
    }

private:
    UpgradeAllAbilitiesAchievementData& Achievement() const override { return *_upgradeAllAbilitiesAchievement; }
    // The goal follows the ability list: with 8 abilities listed the target is 8, and adding one
    // to the asset raises it to 9 with no change here.
    int Target() const override { return static_cast<int>(_upgradeAllAbilitiesAchievement->Abilities().size()); }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<UpgradeAllAbilitiesAchievementData> _upgradeAllAbilitiesAchievement;
};
class AbilityLevelAchievementView final : public SingleGoalAchievementView<AbilityLevelAchievementData> {
public:
    void Initialize(AbilityLevelAchievementData& achievement, IStorageService& storage) {
        _abilityLevelAchievement = &achievement;
        Keep(storage);
    }

private:
    AbilityLevelAchievementData& Achievement() const override { return *_abilityLevelAchievement; }
    // Here the goal is a level and not a count of entries, so it is read directly from the
    // achievement.
    int Target() const override { return _abilityLevelAchievement->MaxLevel(); }
    void Report(IAnalyticsService& analytics) const override;

    AssetRef<AbilityLevelAchievementData> _abilityLevelAchievement;
};

// Every achievement as a row: those with a reward first, those in progress next, and the finished ones last.
class AchievementsList : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void StartSetup(const std::vector<AssetRef<BaseAchievementData>>& achievementsData);
    void UpdateView();
    // This hands out the list's own vector and not a copy. Iterators and references into it stop
    // being valid if the list adds rows or rebuilds it, so callers should not hold on to them.
    const std::vector<std::pair<AssetRef<BaseAchievementData>, Ref<BaseAchievementView>>>& Rows() const {
        return _achievementViews;
    }

    // The screen subscribes here and not to single rows, so it needs no knowledge of which rows
    // exist.
    Event<> OnRewardReceivedEvent;

private:
    void OnDestroy() override;
    Ref<BaseAchievementView> CreateRow(BaseAchievementData& achievement) const;
    // Row and Data are both template parameters because a row's Initialize accepts only its own
    // kind of achievement, so a mismatched pair fails to compile. The result is returned as the
    // base type, which lets all kinds share one vector.
    template <class Row, class Data>
    Ref<BaseAchievementView> Create(const Ref<Row>& rowTemplate, Data& achievement) const;

    // There is one template field for each final row class above. A new kind of achievement
    // therefore needs a row class and a field here as well.
    Ref<HeroLevelAchievementView> _heroLevelTemplate;
    Ref<CompleteStageAchievementView> _completeStageTemplate;
    Ref<KillAnyEnemyAchievementView> _killAnyEnemyTemplate;
    Ref<KillEnemyAchievementView> _killEnemyTemplate;
    Ref<KillAllEnemiesAchievementView> _killAllEnemiesTemplate;
    Ref<KillBossAchievementView> _killBossTemplate;
    Ref<AbilityLevelAchievementView> _abilityLevelTemplate;
    Ref<UpgradeAllAbilitiesAchievementView> _upgradeAllAbilitiesTemplate;
    Ref<MetaUpgradeAchievementView> _metaUpgradeTemplate;
    Ref<RectTransform> _achievementsRoot;
    Ref<VerticalLayoutGroup> _layout;
    std::vector<AssetRef<BaseAchievementData>> _achievementsData;
    // Achievement and row sit in one pair, so reordering the vector cannot separate a row from the
    // achievement it shows.
    std::vector<std::pair<AssetRef<BaseAchievementData>, Ref<BaseAchievementView>>> _achievementViews;
    Ref<IInstantiator> _instantiator;
    Ref<IStorageService> _storage;
};

// The hub's button to the achievements, with a mark while a reward waits there.
class AchivementsMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup() const;
    // Inside this class the method's name hides the type of the same name, so the type has to be
    // written with its namespace, here and at the field below.
    const dravelund::LockedView& LockedView() const { return _lockedView; }

    // At each press, on which the hub opens the achievements.
    Event<> OnButtonClick;

private:
    void Start() override;

    Ref<Button> _button;
    dravelund::LockedView _lockedView;
    Ref<GameObject> _rewardsCountContainer;
    AssetRef<AchievementsSo> _achievements;
    Ref<MaskedAreaView> _maskedAreaView;
    Ref<MainMenuMasksContext> _mainMenuMasksContext;
    Ref<IStorageService> _storage;
};

} // namespace dravelund
