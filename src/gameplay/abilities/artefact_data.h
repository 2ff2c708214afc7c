#pragma once

#include "gameplay/combat/inventory/base_item_data.h"

#include <functional>
#include <ranges>
#include <vector>

namespace dravelund {

class AbilityData;
class BaseStatModifierData;

// The description that all levels of one artefact share. In content its fields are the description's own.
class ArtefactDescriptionSo : public Asset {
public:
    void Describe(Fields& fields) override { _itemDescription.Describe(fields); }

    const dravelund::ItemDescription& ItemDescription() const { return _itemDescription; }

private:
    dravelund::ItemDescription _itemDescription;
};

// One level of an artefact: stat changes for its owner, and perhaps an ability.
class ArtefactData : public BaseItemData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    // Its ability is equipped on the instance, not on the target, and goes when the instance does.
    Entity Equip(Entity target) override;
    void Unequip(Entity target, Entity instance) override;
    // Replaces an instance of this level by the next. Nothing if either entity is dead.
    void Upgrade(Entity target, Entity oldArtefact);

    // The modifiers that help, and those that harm, in list order: views over the live list.
    auto GetPositiveBuffs() const { return BaseModifiers | std::views::filter(&ArtefactData::IsPositiveBuff); }
    auto GetNegativeBuffs() const {
        return BaseModifiers | std::views::filter(std::not_fn(&ArtefactData::IsPositiveBuff));
    }

    const dravelund::ItemDescription& ItemDescription() const override {
        return _artefactDescription->ItemDescription();
    }

    // None at the last level.
    const AssetRef<ArtefactData>& UpgradeData() const { return _upgradeData; }
    // The same at every level. The save knows the artefact by it.
    const std::string& ArtefactId() const { return _artefactId; }
    int Level() const { return _level; }

    std::vector<AssetRef<BaseStatModifierData>> BaseModifiers;

private:
    static bool IsPositiveBuff(const AssetRef<BaseStatModifierData>& modifier);

    AssetRef<ArtefactDescriptionSo> _artefactDescription;
    AssetRef<ArtefactData> _upgradeData;
    int _level = 1;
    bool _addAbility = false;
    AssetRef<AbilityData> _ability;
    std::string _artefactId;
};

// Every artefact of the game.
class ArtefactsSo : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<ArtefactData>>& GetArtefacts() const { return _artefacts; }

private:
    std::vector<AssetRef<ArtefactData>> _artefacts;
};

} // namespace dravelund
