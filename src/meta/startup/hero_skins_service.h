#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

namespace dravelund {

class CharactersSkinRegistry;
class GameProductData;
class HeroData;
class IStorageService;
class SkinData;

// What each skin costs.
class SkinShopData : public Asset {
public:
    void Describe(Fields& fields) override;
    // Logs a skin that is not for sale, and gives nothing.
    AssetRef<GameProductData> GetPurchasableItem(SkinData& skin) const;
    // True when every skin listed for sale has its product. Loading checks it.
    bool ValidateMissingProducts() const;

private:
    SerializedDictionary<AssetRef<SkinData>, AssetRef<GameProductData>> _purchasableItemDictionary;
};

class IHeroSkinsService {
public:
    virtual ~IHeroSkinsService() = default;

    virtual std::vector<AssetRef<SkinData>> GetAvailableSkins(const HeroData& hero) const = 0;
    virtual AssetRef<GameProductData> GetSkinPurchasableItem(SkinData& skin) const = 0;
    // The hero's default when none is saved.
    virtual AssetRef<SkinData> GetSelectedSkin(const HeroData& hero) const = 0;
    // Both are for the selected hero, and save.
    virtual void UnlockSkin(const SkinData& skin) = 0;
    virtual void SelectSkin(const SkinData& skin) = 0;
    // Both ask of every hero.
    virtual bool IsUnlocked(const SkinData& skin) const = 0;
    virtual bool IsSelected(const SkinData& skin) const = 0;
};

class HeroSkinsService : public IHeroSkinsService, public Owner {
public:
    HeroSkinsService(const CharactersSkinRegistry& registry, const SkinShopData& shop, IStorageService& storage);

    // The last one made, for code that is not built with the services.
    static Ref<IHeroSkinsService> Instance();

    std::vector<AssetRef<SkinData>> GetAvailableSkins(const HeroData& hero) const override;
    AssetRef<GameProductData> GetSkinPurchasableItem(SkinData& skin) const override {
        return _shop.GetPurchasableItem(skin);
    }
    AssetRef<SkinData> GetSelectedSkin(const HeroData& hero) const override;
    void UnlockSkin(const SkinData& skin) override;
    void SelectSkin(const SkinData& skin) override;
    bool IsUnlocked(const SkinData& skin) const override;
    bool IsSelected(const SkinData& skin) const override;

private:
    const CharactersSkinRegistry& _registry;
    const SkinShopData& _shop;
    IStorageService& _storage;
};

} // namespace dravelund
