#pragma once

#include "shell/storage/records/hero_records.h"

namespace dravelund {

class ISaveContent;

// Which heroes and skins the player has, and has chosen. As it is made it mends the choice of hero, and gives every
// hero of the shop a locked record with its default skin.
class HeroesProvider {
public:
    HeroesProvider(HeroesData& data, const ISaveContent& content);

    const std::string& SelectedHeroId() const { return _data.SelectedHeroId; }
    void SetSelectedHeroId(std::string heroId) { _data.SelectedHeroId = std::move(heroId); }

    // Logs an error and gives null when there is no record.
    HeroStorageData* GetHeroData(const std::string& heroId) const;
    bool HeroDataExists(const std::string& heroId) const { return _data.Heroes.Contains(heroId); }
    // Every record by hero id, in the save's order.
    const OrderedMap<std::string, HeroStorageData>& Iterate() const { return _data.Heroes; }

    // Both are true of a hero without a record.
    bool IsUnlocked(const std::string& heroId) const;
    bool IsUltimateUnlocked(const std::string& heroId) const;
    // By id, as the save knows its heroes, in the pool's order. A hero without a record is left out, with an error.
    std::vector<std::string> GetUnlockedHeroes() const;

    // Of any hero.
    bool CheckUnlockedSkin(const std::string& skinId) const;
    bool CheckSelectedSkin(const std::string& skinId) const;
    // Throws for a hero without a record.
    const std::string& GetSelectedSkinId(const std::string& heroId) const { return SkinsOf(heroId).SelectedSkinId; }
    // Both are for the selected hero. A skin that is not among its further ones is refused with a logged error.
    void SetSelectedSkin(const std::string& skinId);
    void SetUnlockedSkin(const std::string& skinId);

private:
    void RepairSelection();
    void SelectDefaultSkins();
    HeroSkinCollectionStorageData& SkinsOf(const std::string& heroId) const {
        return _data.Heroes.At(heroId).SkinCollectionData;
    }

    HeroesData& _data;
    const ISaveContent& _content;
};

} // namespace dravelund
