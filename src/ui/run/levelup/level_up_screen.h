#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/combat/inventory/rarity.h"
#include "ui/run/levelup/level_up_screen_view_model.h"

#include <functional>
#include <limits>

namespace dravelund {

class BaseItemData;
class GuiExperiencePanel;
class GuiInventoryPanel;
class LevelDisplay;
class UIOrientationController;

// One offered item: its name and icon. The part under `root` rises when it is chosen.
class GuiBaseItemUpgradeButton : public Component {
public:
    // The frame of an item picture for each rarity, held by the pictures that draw one.
    class RarityFrames {
    public:
        void Describe(Fields& fields);
        // Throws for a rarity outside the five.
        AssetRef<Sprite> GetImageFor(RarityEnum rarity) const;

    private:
        AssetRef<Sprite> _commonFrame, _uncommonFrame, _rareFrame, _epicFrame, _legendaryFrame;
    };

    void Describe(Fields& fields) override;

    virtual void Setup(const BaseItemData& upgradeItem);
    void ResetSelectedView();
    void ShowSelectedView(float duration);

    Ref<Label> NameLabel() const { return _itemName; }

    std::function<void()> OnSelected;

private:
    void Awake() override;
    Routine RaiseSelected(float duration);

    Ref<Transform> _root;
    Ref<Label> _itemName;
    Ref<Image> _iconImage;
    Ref<Button> _button;
};

// An offered ability: also what this level adds, and its pips with the offered level blinking.
class GuiAbilityUpgradeButton : public GuiBaseItemUpgradeButton {
public:
    void Describe(Fields& fields) override;
    void Setup(const BaseItemData& upgradeItem) override;

    Ref<Label> DescriptionLabel() const { return _description; }

private:
    Ref<Label> _description;
    Ref<LevelDisplay> _levelDisplay;
};

// Under the offer: a free reroll and one for keys, or claim-all.
class RerollPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRerollPanel(bool skipAd, int rerollKeyPrice, int keysTotal);
    void ShowClaimAllPanel();
    void HidePanel();
    bool IsShown() const;

    Event<> RerollSkipAdClickedEvent;
    Event<> RerollKeysClickedEvent;
    Event<> ClaimAllMidasClickedEvent;

private:
    void Awake() override;

    Ref<Button> _rerollSkipAdButton;
    Ref<Button> _rerollKeysButton;
    Ref<Label> _rerollKeysLabel;
    Ref<Button> _claimAllMidasButton;
};

// The level-up choice: a panel of offered items that slides in over a dimmed run.
class LevelUpScreen : public BaseView<LevelUpScreenViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(LevelUpScreenViewModel& viewModel) override;

    void ShowPanel();
    void HidePanel();

private:
    void Awake() override;
    void LateUpdate() override;
    void SetupPanel(const std::vector<AssetRef<BaseItemData>>& upgradeItemData);
    Ref<GuiBaseItemUpgradeButton> SetupUpgradeElement(const BaseItemData& itemData);
    Template<GuiBaseItemUpgradeButton> TemplateFor(const BaseItemData& itemData) const;
    void ConfigureRerollPanel();
    void FitPanelToElements();
    Vec3 RestPosition() const;
    void HandleTurn();
    void HandleClaimAll();
    void HandleClaimAllMidasClicked();
    void HandleRerollSkipAdClicked();
    void HandleRerollKeysClicked();
    Routine Pick(Ref<GuiBaseItemUpgradeButton> button, AssetRef<BaseItemData> item);
    Routine SlideIn(float duration);

    Ref<UIOrientationController> _orientationController;
    Ref<GameObject> _panelRoot;
    Ref<Transform> _elementsParent;
    Ref<RerollPanel> _rerollPanel;
    Ref<GameObject> _experienceAndInventoryPanelRoot;
    Ref<GuiInventoryPanel> _inventoryPanel;
    Ref<GuiExperiencePanel> _experiencePanel;
    Template<GuiBaseItemUpgradeButton> _abilityUpgradeCommon, _abilityUpgradeUncommon, _abilityUpgradeRare,
        _abilityUpgradeLegendary;
    Ref<Transform> _shownPosition, _hiddenPosition, _afterPosition;
    // Where the panel rests, placed by the room's pivot; one wider than the room stands at the left edge of its reach.
    // Without them it rests at the shown position as written.
    Ref<RectTransform> _room, _reach;
    float _minPanelWidth = 0;
    float _maxPanelHeight = std::numeric_limits<float>::max();
    float _duration = 0.5f;
    Ref<Image> _backImage;
    Color _startBackColor = Color(0, 0, 0, 0), _finishBackColor = Color(0, 0, 0, 0.6f);

    ExCoroutine _panelMovementCoroutine{this};
    ExCoroutine _backFadeCoroutine{this};
    Owner _pendingPick; // A pick waiting out its raise; a hide cancels it.
    float _panelMovementSpeed = 1;
    bool _isActive = false;
    bool _lockSelection = false;
    std::vector<Ref<GuiBaseItemUpgradeButton>> _elements;
};

} // namespace dravelund
