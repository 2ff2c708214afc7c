#pragma once

#include "gameplay/combat/drops/game_item_data.h"

namespace dravelund {

class ArtefactData;

// The next level of one of the hero's artefacts or, when none has one, a new artefact. It serves one offer at a time.
class UpgradeArtefactOrGetNewInGameGameItemData : public GameItemData {
public:
    bool CanGetGameItem() override;
    void SelectArtefact();
    // Grants the selected artefact. If another reward has spoilt that choice meanwhile, it chooses again.
    void GetItem() override;

    AssetRef<ArtefactData> Artefact;
};

} // namespace dravelund
