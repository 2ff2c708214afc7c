#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/serialized_dictionary.h"
#include "engine/animation/keyframes.h"
#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/combat/stats/stat_components.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class AudioClipData;
class IStorageService;
class PopupPanelView;
class StatLocalizationTable;
class StatUpgradeData;
class StatUpgradeLevelsProvider;
class StatUpgradesPack;

// The path of a slot-machine highlight over `candidates` (their places in a row), which ends on `target`: the
// candidates shuffled, with `additional` more of them let in where neither neighbour is the same.
std::vector<int> HighlightSequence(std::vector<int> candidates, int target, int additional);

// A soul stat's icon, on the background of its rarity, with its level. Fake mode shows the levels of a scratch
// provider, as the run's preview of the power desire does.
class UpgradeIcon : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup() const;
    void SetLevelsProvider(StatUpgradeLevelsProvider& provider) { _statUpgradeLevelsProvider = &provider; }
    void ShowSelected() const { _highlightImage->SetActive(true); }
    void HideSelected() const { _highlightImage->SetActive(false); }
    int Level() const;
    // The level in the save, whichever mode shows.
    int SavedLevel() const;
    const StatUpgradeData& Stat() const { return *_statUpgradeData; }

    Event<> OnClickEvent;

private:
    void Awake() override;

    AssetRef<StatUpgradeData> _statUpgradeData;
    bool _fake = false;
    StatUpgradeLevelsProvider* _statUpgradeLevelsProvider = nullptr;
    Ref<IStorageService> _storage;
    LocalizationKey _maxLevelLocalizationKey;
    Ref<engine::Button> _button;
    Ref<GameObject> _commonBackground, _uncommonBackground, _rareBackground, _epicBackground;
    Ref<engine::Image> _iconImage;
    Ref<engine::Label> _levelLabel;
    Ref<GameObject> _highlightImage, _levelZeroImage;
};

// A stat's name, description, level and worth, popping up for a while.
class StatUpgradePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(const StatUpgradeData& stat);
    void Hide();
    void Setup(StatUpgradeLevelsProvider& provider) { _statUpgradeLevelsProvider = &provider; }

private:
    void Awake() override;
    Routine ShowRoutine();
    Routine HideRoutine();

    bool _fake = false;
    Ref<GameObject> _root;
    Ref<engine::Image> _iconImage;
    Ref<engine::Button> _button;
    Ref<engine::Label> _nameLabel, _descriptionLabel, _changeLabel, _levelLabel;
    LocalizationKey _levelFormat;
    std::optional<ExCoroutine> _routine;
    StatUpgradeLevelsProvider* _statUpgradeLevelsProvider = nullptr;
    Ref<IStorageService> _storage;
};

// The row of soul stats. After a purchase a highlight runs over it and stops on the stat that rose.
class StatUpgradeController : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup() const;
    void Setup(StatUpgradeLevelsProvider& provider) const;
    // The stat has already risen.
    void ShowSelectionAnimation(const StatUpgradeData& chosen);
    Routine RotateAllIconsBack() const { return RotateAllIcons(0, 90); }
    Routine RotateAllIconsFront() const { return RotateAllIcons(90, 0); }
    void ForceSetRotate() const;
    void ForceHide() const { _root->SetActive(false); }
    void ForceShw() const { _root->SetActive(true); }

    Event<> OnSelectionAnimationFinishEvent;

private:
    void Awake() override;
    // Shown by itself, it still shows the saved levels; the screen that holds it sets it up again as it shows.
    void Start() override { Setup(); }
    Routine RotateAllIcons(float from, float to) const;
    Routine Highlight(std::vector<int> sequence);

    float _selectAnimationTick = 0.05f;
    int _additionalElementsCount = 5;
    AnimationCurve _selectedDurationCurve{1.f};
    float _rotateAllIconsDuration = 0.3f;
    std::vector<Ref<UpgradeIcon>> _upgradeIcons;
    Ref<StatUpgradePopup> _statUpgradePopup;
    Ref<GameObject> _root;
    AssetRef<AudioClipData> _rouletteAudioClip;
};

// The bonuses bought so far, one line each.
class UpgradeLevelStatsDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateStats(const std::vector<AssetRef<StatUpgradeData>>& stats);
    void UpdateStatsFake(const std::vector<AssetRef<StatUpgradeData>>& stats,
                         const StatUpgradeLevelsProvider& provider);

private:
    void Fill(const std::vector<AssetRef<StatUpgradeData>>& stats,
              const std::function<std::optional<std::string>(const StatUpgradeData&)>& line);

    AssetRef<StatLocalizationTable> _statLocalizationTable;
    Ref<engine::Label> _template;
    // Shown in place of the lines while the soul has learnt nothing, so that the list's heading is never left alone.
    Ref<GameObject> _nothingYet;
    std::vector<Ref<engine::Label>> _labels;
};

// A stat of the soul level panel: locked until its first level, with its worth in a pop-out.
class SoulLevelStatElementView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const StatUpgradeData& stat) const;

private:
    void Awake() override;
    void OnEnable() override { _detailsCanvas->SetActive(false); }
    void OnDisable() override { _detailsCanvas->SetActive(false); }

    Ref<engine::Label> _nameLabel, _levelLabel, _detailsLabel;
    LocalizationKey _levelFormat;
    Ref<engine::Image> _iconImage;
    Ref<GameObject> _unlockedView, _lockedView, _detailsCanvas;
    Ref<engine::Button> _openDetailsButton, _closeDetailsButton;
    AssetRef<StatLocalizationTable> _statLocalizationTable;
};

// Every soul stat with its level, and the soul level.
class SoulLevelStatsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open() const;
    void Close() const;

private:
    static const StatUpgradeData* Find(const StatUpgradesPack& pack, StatEnum type);

    Ref<PopupPanelView> _popupPanelView;
    SerializedDictionary<StatEnum, Ref<SoulLevelStatElementView>> _stats;
    Ref<engine::Label> _soulLevelLabel;
    Ref<IStorageService> _storage;
    Ref<StatUpgradesPack> _pack;
};

} // namespace dravelund
