#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"

namespace dravelund {

class GameProductData;
class HeroData;

// What it takes to unlock one hero.
struct CharacterShopData {
    void Describe(Fields& fields);

    bool DefaultIsUnlocked = false;
    int SoulLevelRequirement = 0; // Soul upgrades bought, over all heroes.
    AssetRef<GameProductData> PurchasableItem;
};

// The heroes that are for sale. Each gets a record in the save.
class CharactersShopRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    SerializedDictionary<AssetRef<HeroData>, CharacterShopData> Characters;
};

} // namespace dravelund
