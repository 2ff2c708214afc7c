/*
 * Draws the inventory cells and the experience bar. The panel lays out one cell for each ability
 * and artefact from pools that only grow, and an ability's cell can also own an entity in the gui
 * world that ties its cooldown bar to the ability. That entity lives no longer than the cell stays
 * enabled, so switching cells off also clears up the gui world. The experience panel remembers its
 * latest target, so that it can slide while visible and jump straight there when enabled.
 */
#include "ui/run/hud/inventory_panels.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/world_provider.h"
#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "ui/run/world/gui_components.h"

#include <cmath>

namespace dravelund {
namespace {

constexpr float BarSpeed = 0.75f; // Bar lengths a second.
constexpr float FadeDuration = 0.5f, BlinkDuration = 0.5f;

} // namespace

void InventoryElement::Describe(Fields& fields) {
    fields("rarityFrames", _rarityFrames);
    fields("iconImage", _iconImage).Required();
    fields("frameImage", _frameImage).Required();
    fields("levelDisplay", _levelDisplay).Required();
}

void InventoryElement::SetItem(const AbilityData& ability) {
    const ItemDescription& description = ability.ItemDescription();
    _iconImage->SetSprite(description.Icon);
    _frameImage->SetSprite(_rarityFrames.GetImageFor(ability.ItemRarity()));
    // Only an AbilityDescription carries a maximum level. An ability described by some other type
    // has nothing to measure its pips against, so the row is hidden.
    if (const auto* abilityDescription = dynamic_cast<const AbilityDescription*>(&description))
        _levelDisplay->Setup(ability.Level(), abilityDescription->MaxLevel);
    else
        _levelDisplay->Hide();
}

void InventoryElement::SetItem(const ArtefactData& artefact) {
    _iconImage->SetSprite(artefact.ItemDescription().Icon);
    _frameImage->SetSprite(_rarityFrames.GetImageFor(artefact.ItemRarity()));
    _levelDisplay->Hide();
}

void InventoryAbilityElement::Describe(Fields& fields) {
    InventoryElement::Describe(fields);
    fields("cooldownBar", _cooldownBar).Required();
}

void InventoryAbilityElement::AssignAbility(Entity abilityEntity) {
    // Must be stored before CreateEntity, which reads it.
    _abilityEntity = abilityEntity;
    CreateEntity();
}

void InventoryAbilityElement::CreateEntity() {
    // A cell owns at most one gui entity. Assigning again without a disable in between would
    // otherwise leave the previous one behind, still pointing at this bar.
    if (!_entity.IsDead()) _entity.Destroy();
    if (_abilityEntity.IsDead()) return Log::Error("Ability entity is dead");
    _entity = WorldProvider::GuiWorld().NewEntity();
    _entity.Set(InventoryAbilityElementComponent{_cooldownBar, _abilityEntity});
    // The bar is shown only for an ability that has a RateComponent at this moment; one added
    // later does not bring the bar up until the next assignment.
    _cooldownBar->GetObject().SetActive(_abilityEntity.Has<RateComponent>());
}

void InventoryAbilityElement::DestroyEntity() {
    if (_entity.IsDead()) return;
    _entity.Destroy();
    _abilityEntity = {};
}

void GuiInventoryPanel::Describe(Fields& fields) {
    fields("inventoryRoot", _inventoryRoot).Required();
    fields("artefactElement", _artefactElement).Required();
    fields("abilityElement", _abilityElement).Required();
    fields("trackAbilityEntities", _trackAbilityEntities);
}

// Rebuilds the cells from the hero, so a panel that was off shows the present inventory without
// waiting for a change. With no living hero or no inventory, the cells stay as they were.
void GuiInventoryPanel::OnEnable() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    if (const auto* inventory = hero.TryGet<InventoryComponent>())
        UpdateInventoryPanel(inventory->Artefacts, inventory->Abilities);
}

template <class Element>
Element& GuiInventoryPanel::NextCell(std::vector<Ref<Element>>& pool, int& activeCount, const Template<Element>& cell) {
    // The pool grows only when all its cells are in use. With three cells and a count of 3 a
    // fourth is made; with a count of 1 the cell at index 1 is taken again.
    if (activeCount == static_cast<int>(pool.size())) pool.push_back(Instantiate(cell, _inventoryRoot->GetObject()));
    Element& element = *pool[activeCount++];
    element.GetObject().SetActive(true);
    return element;
}

void GuiInventoryPanel::UpdateInventoryPanel(const std::vector<Entity>& artefacts,
                                             const std::vector<Entity>& abilities) {
    // Everything goes off first, so when the inventory shrinks from five abilities to three, the
    // last two cells simply stay off. Disabling an ability's cell also drops its old gui entity
    // before AssignAbility makes the new one.
    for (const Ref<InventoryAbilityElement>& cell : _inventoryAbilityElements)
        cell->GetObject().SetActive(false);
    for (const Ref<InventoryElement>& cell : _inventoryArtefactElements)
        cell->GetObject().SetActive(false);
    _inventoryActiveAbilityElementsCount = _inventoryActiveArtefactElementsCount = 0;
    for (const Entity ability : abilities) {
        InventoryAbilityElement& cell =
            NextCell(_inventoryAbilityElements, _inventoryActiveAbilityElementsCount, _abilityElement);
        cell.SetItem(*ability.Get<AbilityComponent>().AbilityDataRef);
        // Without tracking the cell is a plain picture: it gets no gui entity, and its cooldown
        // bar is left alone.
        if (_trackAbilityEntities) cell.AssignAbility(ability);
    }
    for (const Entity artefact : artefacts)
        NextCell(_inventoryArtefactElements, _inventoryActiveArtefactElementsCount, _artefactElement)
            .SetItem(*artefact.Get<ArtefactComponent>().ArtefactDataRef);
}

void GuiExperiencePanel::Describe(Fields& fields) {
    fields("experienceLevel", _experienceLevel).Required();
    fields("newLevelLabel", _newLevelLabel).Required();
    fields("experienceBar", _experienceBar).Required();
    fields("defaultColor", _defaultColor);
    fields("highlightedColor", _highlightedColor);
}

void GuiExperiencePanel::Awake() {
    SetFill(0);
}

float GuiExperiencePanel::CurrentFill() const {
    return _experienceBar->FillAmount();
}

void GuiExperiencePanel::SetFill(float fill) {
    _experienceBar->SetFillAmount(fill);
}

void GuiExperiencePanel::SetLevel(int value) {
    _experienceLevel->SetLevel(value);
}

void GuiExperiencePanel::UpdateExperienceBar(float experienceNormalized) {
    // Kept even when the bar is set at once, because OnEnable restores the fill from it. A slide
    // cut short by hiding the panel therefore ends at the right place when it is shown again.
    _targetExperienceNormalized = experienceNormalized;
    if (!GetObject().ActiveInHierarchy()) return SetFill(experienceNormalized);
    _runner.Start(Fill(experienceNormalized, true));
}

Routine GuiExperiencePanel::Fill(float target, bool fadeOut) {
    float current = CurrentFill();
    _experienceBar->SetColor(_highlightedColor);
    // A target below the current fill means a level was gained. From 0.8 to 0.1 the bar first runs
    // up to 1 in about 0.27 seconds, then from 0 to 0.1 in about 0.13. The inner call cannot wrap
    // again, as its target is a full bar.
    if (current > target) {
        co_await Fill(1, false);
        fadeOut = false;
        current = 0;
    }
    const auto fill = [this](float value) { SetFill(value); };
    co_await OrsikTweenExtensions::DoFloat(current, target, std::abs(target - current) / BarSpeed, fill);
    if (fadeOut) co_await TweenExtensions::Color(_experienceBar, _defaultColor, FadeDuration);
}

// Nothing in this class puts the number back or ends the blinking, so one call for a panel is
// enough.
void GuiExperiencePanel::ShowNewLevelView() {
    _experienceLevel->GetObject().SetActive(false);
    _newLevelLabel->SetActive(true);
    SetFill(1);
    StartRoutine(BlinkForever());
}

Routine GuiExperiencePanel::BlinkForever() {
    for (;;) {
        // Half a second each way makes one full blink a second.
        co_await TweenExtensions::Color(_experienceBar, _highlightedColor, BlinkDuration);
        co_await TweenExtensions::Color(_experienceBar, _defaultColor, BlinkDuration);
    }
}

} // namespace dravelund
