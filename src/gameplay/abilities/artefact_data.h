#pragma once

#include "gameplay/combat/inventory/base_item_data.h"

#include <vector>

namespace dravelund {

class AbilityData;
class BaseStatModifierData;

// The description that all levels of one artefact share. In content its fields are the description's own.
class ArtefactDescriptionSo : public Asset {
public:
    void Describe(Fields& fields) override { ItemDescription.Describe(fields); }

    dravelund::ItemDescription ItemDescription;
};

// One level of an artefact: stat changes for its owner, and perhaps an ability.
class ArtefactData : public BaseItemData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

    const dravelund::ItemDescription& ItemDescription() const override { return _artefactDescription->ItemDescription; }

    std::vector<AssetRef<BaseStatModifierData>> BaseModifiers;
    AssetRef<ArtefactData> UpgradeData; // None at the last level.
    int Level = 1;
    std::string ArtefactId; // The same at every level. The save knows the artefact by it.

private:
    AssetRef<ArtefactDescriptionSo> _artefactDescription;
    bool _addAbility = false;
    AssetRef<AbilityData> _ability;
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
