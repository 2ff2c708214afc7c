#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/color.h"
#include "engine/ecs/entity.h"
#include "engine/scene/template.h"
#include "shell/localisation/localized_text.h"
#include "ui/run/hud/level_display.h"
#include "ui/run/levelup/level_up_screen.h"

namespace dravelund {

namespace engine {
class Image;
}
class AbilityData;
class ArtefactData;

// An item picture: its icon in the frame of its rarity, with an ability's level pips.
class InventoryElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetItem(const AbilityData& ability);
    void SetItem(const ArtefactData& artefact);

private:
    GuiBaseItemUpgradeButton::RarityFrames _rarityFrames;
    Ref<Image> _iconImage, _frameImage;
    Ref<LevelDisplay> _levelDisplay;
};

// An ability's cell, whose bar refills as its cooldown runs out.
class InventoryAbilityElement : public InventoryElement {
public:
    void Describe(Fields& fields) override;

    void AssignAbility(Entity abilityEntity);

private:
    void OnDisable() override { DestroyEntity(); }
    // Logs when the ability is dead.
    void CreateEntity();
    void DestroyEntity();

    Ref<Transform> _cooldownBar;
    Entity _entity; // In the gui world.
    Entity _abilityEntity;
};

// The hero's abilities and artefacts, a cell each. Cells are made as the inventory grows and kept for reuse.
class GuiInventoryPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateInventoryPanel(const std::vector<Entity>& artefacts, const std::vector<Entity>& abilities);

private:
    void OnEnable() override;
    template <class Element>
    Element& NextCell(std::vector<Ref<Element>>& pool, int& activeCount, const Template<Element>& cell);

    Ref<Transform> _inventoryRoot;
    Template<InventoryElement> _artefactElement;
    Template<InventoryAbilityElement> _abilityElement;
    bool _trackAbilityEntities = true;
    std::vector<Ref<InventoryAbilityElement>> _inventoryAbilityElements;
    std::vector<Ref<InventoryElement>> _inventoryArtefactElements;
    int _inventoryActiveAbilityElementsCount = 0;
    int _inventoryActiveArtefactElementsCount = 0;
};

// "Level {0}", kept through a change of language.
class GuiExperienceLevelText : public LocalizedText {
public:
    void UpdateValue() override { SetTextValue(_level); }
    void SetLevel(int level) {
        _level = level;
        UpdateValue();
    }

private:
    int _level = 0;
};

// The level and a bar that slides to each new share of it, and wraps round at a level-up.
class GuiExperiencePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevel(int value);
    void UpdateExperienceBar(float experienceNormalized);
    // For the level-up screen: "new level" in place of the number, over a full bar that blinks.
    void ShowNewLevelView();

private:
    void Awake() override;
    void OnEnable() override { SetFill(_targetExperienceNormalized); }
    Routine Fill(float target, bool fadeOut);
    Routine BlinkForever();
    float CurrentFill() const;
    void SetFill(float fill);

    Ref<GuiExperienceLevelText> _experienceLevel;
    Ref<GameObject> _newLevelLabel;
    Ref<Image> _experienceBar;
    Color _defaultColor = Color::White;
    Color _highlightedColor = Color::White;
    ExCoroutine _runner{this};
    float _targetExperienceNormalized = 0;
};

} // namespace dravelund
