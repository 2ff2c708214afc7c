#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/hero/hero_ambitions.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class CurrencyToStringSo;
class HeroMind;
class IStorageService;
class LocalizedText;
class NotificationCircleView;
class ThoughtsGenerationSettings;

// Where one stage stands against the hero's experience. Its normalised experience is not clamped: below 0 before the
// stage is reached, above 1 once the experience has passed it.
struct StageProgress {
    static StageProgress Of(const Ambition& ambition, int stageIdx, float experience);

    float Start = 0;
    float Requirement = 0; // Cumulative, from the hero's very first stage.
    float Normalized = 0;
};

// An ambition's number and title: "???" while it is locked.
class ChronologyAmbitionTitlePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const Ambition& ambition);
    void UpdateLabel() const;

private:
    void Start() override;
    void OnDestroy() override;

    Ref<LocalizedText> _label;
    Color _currentColor{0.96f, 0.75f, 0.26f, 1}, _completedColor{0.56f, 0.82f, 0.31f, 1},
        _lockedColor{0.6f, 0.56f, 0.68f, 1};
    const Ambition* _ambition = nullptr;
};

// What the ambition gives once its three stages are claimed.
class ChronologyAmbitionRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(const AmbitionSo& ambition, bool isUnlocked);

private:
    void Start() override;

    Ref<LocalizedText> _rewardTitleLabel, _rewardDescriptionLabel;
    Ref<GameObject> _allHeroesView;
    Ref<Label> _powerChangeLabel;
    Ref<Image> _borderImage, _rewardIcon, _rewardIconBorderImage;
    AssetRef<Sprite> _borderDefaultSprite, _borderUnlockedSprite, _rewardBorderDefaultSprite,
        _rewardBorderUnlockedSprite;
    Ref<ThoughtsGenerationSettings> _thoughtsGenerationSettings;
};

// A stage's picture in its socket, which fades in the first time it is revealed.
class ChronologyAmbitionStageSocketPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const AmbitionStage& stage) const { _stageArt->SetSprite(stage.Icon()); }
    void ShowDetails(bool value);
    void DisplayUnlockedView(bool isUnlocked) const;

private:
    Routine FadeIn();

    Ref<Image> _stageArt, _socketImage;
    AssetRef<Sprite> _socketDefaultSprite, _socketCompletedSprite;
    bool _didAppear = false;
};

// A stage's title, "..." until it is revealed; once written it stays.
class ChronologyAmbitionStageDetailsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateLabel(const AmbitionStage& stage, bool hideInfo);
    void Appear(std::string text);
    void DisplayUnlockedView(bool isUnlocked) const;

private:
    Routine FadeInText(std::string text);

    Ref<Label> _stageDescriptionLabel;
    Color _ambitionDescriptionDefaultColor{0.94f, 0.89f, 0.78f, 1},
        _ambitionDescriptionLockedColor{0.6f, 0.56f, 0.68f, 1};
    Ref<Image> _descriptionBorderImage;
    AssetRef<Sprite> _descriptionDefaultSprite, _descriptionCompletedSprite;
    bool _didAppear = false;
};

// One stage of an ambition: its experience, its look claimed or not, and the claim button once it is reached.
class ChronologyAmbitionStagePanel : public Component {
public:
    // The shader value through which the experience bar shows its progress.
    static constexpr std::string_view Fill = "_Fill";

    void Describe(Fields& fields) override;

    // `requirement` is cumulative from the hero's first stage.
    void Setup(const Ambition& ambition, const AmbitionStage& stage, float experience, float requirement,
               float experienceNormalized);
    void ShowUpgradeView(bool value) const;
    // The stage has just become the one to claim.
    void SetCurrentView() const;
    void DisplayUnlockedView(bool isUnlocked) const;
    bool ShouldDisplayStageInfo() const;
    void UpdateDescriptionLabel() const;

    const Ambition* GetAmbition() const { return _ambition; }
    const AmbitionStage* Stage() const { return _stage; }
    bool IsClaimable() const;

    Event<ChronologyAmbitionStagePanel&> UnlockClickedEvent;

private:
    void Awake() override;
    int StageIdx() const { return _ambition->GetStageIdx(*_stage); }
    bool IsCurrent() const { return StageIdx() == _ambition->CurrentStageIdx; }

    Ref<Image> _experienceFillImage;
    Ref<ChronologyAmbitionStageSocketPanel> _socketPanel;
    Ref<ChronologyAmbitionStageDetailsPanel> _detailsPanel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<Label> _experienceLabel;
    LocalizationKey _experienceLabelFormat{"menu.experience_progress"};
    Ref<GameObject> _godRays;
    Ref<NotificationCircleView> _notificationCircle;
    Ref<Button> _upgradeButton;
    Ref<Label> _upgradeRewardLabel;
    const Ambition* _ambition = nullptr;
    const AmbitionStage* _stage = nullptr;
    float _expNormalized = 0;
};

// One ambition of the chronology: its title, its three stages with the bridges between them, and its reward.
class ChronologyAmbitionPanel : public Component {
public:
    // The shader value through which a bridge between two stages shows how much of it is lit.
    static constexpr std::string_view Fill = "_Fill";

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(HeroMind& mind, const Ambition& ambition);
    void HideUpgradePanel() const;

    const dravelund::Ambition* Ambition() const { return _ambition; }
    bool ValidateStagesCount() const { return _stages.size() == StagesPerAmbition; }

private:
    void Start() override;
    void OnDestroy() override;
    void Claim(ChronologyAmbitionStagePanel& stagePanel) const;
    void OnCurrentAmbitionChanged(const dravelund::Ambition& ambition) const;

    Ref<ChronologyAmbitionTitlePanel> _titlePanel;
    std::vector<Ref<ChronologyAmbitionStagePanel>> _stages;
    Ref<ChronologyAmbitionRewardPanel> _ambitionRewardPanel;
    std::vector<Ref<Image>> _stageBridgeExperienceImages;
    Ref<HeroMind> _mind;
    const dravelund::Ambition* _ambition = nullptr;
    Ref<IStorageService> _storage;
};

} // namespace dravelund
