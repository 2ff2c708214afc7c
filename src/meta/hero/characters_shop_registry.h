#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"

namespace dravelund {

class GameProductData;
class HeroData;

// What it takes to unlock one hero.
class CharacterShopData {
public:
    void Describe(Fields& fields);

    bool DefaultIsUnlocked() const { return _defaultIsUnlock; }
    // Soul upgrades bought, over all heroes.
    int SoulLevelRequirement() const { return _soulLevelRequirement; }
    const AssetRef<GameProductData>& PurchasableItem() const { return _purchasableItem; }

private:
    bool _defaultIsUnlock = false;
    int _soulLevelRequirement = 0;
    AssetRef<GameProductData> _purchasableItem;
};

// The heroes that are for sale. Each gets a record in the save.
class CharactersShopRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    const SerializedDictionary<AssetRef<HeroData>, CharacterShopData>& Characters() const {
        return _characterShopItems;
    }

private:
    SerializedDictionary<AssetRef<HeroData>, CharacterShopData> _characterShopItems;
};

} // namespace dravelund
