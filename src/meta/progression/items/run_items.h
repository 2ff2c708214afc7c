#pragma once

#include "meta/progression/items/game_items.h"

namespace dravelund {

class ArtefactData;


// Coins or keys for the hero of the present run. A dead hero gets nothing.
class CurrencyInGameItemData : public GameItemData {
public:
    void Describe(Fields& fields) override;
    void GetItem() override;

    CurrencyEnum Currency = CurrencyEnum::Gold;
    int Value = 0;
};

// The next level of one of the hero's artefacts or, when none has one, a new artefact. It serves one offer at a time.
class UpgradeArtefactOrGetNewInGameGameItemData : public GameItemData {
public:
    bool CanGetGameItem() const override;
    void SelectArtefact();
    // Grants the selected artefact. If another reward has spoilt that choice meanwhile, it chooses again.
    void GetItem() override;

    AssetRef<ArtefactData> Artefact;
};

} // namespace dravelund
