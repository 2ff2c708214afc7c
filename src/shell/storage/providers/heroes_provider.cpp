/*
 * Keeps the save's hero records usable and answers which heroes and skins are unlocked or chosen,
 * reading and changing those records in place. Construction does the mending in three steps: a
 * valid selection, records for the shop's heroes, then a skin for each record that has none
 * chosen. After that, the skin setters work on whichever hero is selected at the time, reaching
 * its record through SkinsOf, which throws when there is none.
 */
#include "shell/storage/providers/heroes_provider.h"

#include "engine/base/log.h"
#include "shell/storage/save_content.h"

#include <algorithm>

namespace dravelund {

HeroesProvider::HeroesProvider(HeroesData& data, const ISaveContent& content) : _data(data), _content(content) {
    RepairSelection();
    for (const std::string& heroId : _content.ShopHeroIds())
        if (!HeroDataExists(heroId)) _data.Heroes.Add(heroId, {});
    // Comes after the loop so that the records just added get their default skin too.
    SelectDefaultSkins();
}

void HeroesProvider::RepairSelection() {
    const std::string& selected = SelectedHeroId();
    const std::vector<std::string> heroes = _content.HeroIds();
    // The record is tested apart from the lock, because IsUnlocked alone is true of a hero without
    // a record.
    if (std::ranges::count(heroes, selected) > 0 && HeroDataExists(selected) && IsUnlocked(selected)) return;
    if (heroes.empty()) throw Error("There is no hero to select");
    SetSelectedHeroId(heroes.front());
}

void HeroesProvider::SelectDefaultSkins() {
    for (auto& [heroId, hero] : _data.Heroes) {
        std::string& skinId = hero.SkinCollectionData.SelectedSkinId;
        // A skin chosen earlier is kept; only an empty choice is filled.
        if (!skinId.empty()) continue;
        skinId = _content.DefaultSkinId(heroId);
    }
}

HeroStorageData* HeroesProvider::GetHeroData(const std::string& heroId) const {
    HeroStorageData* hero = _data.Heroes.Find(heroId);
    if (!hero) Log::Error("HeroStorageData is missing for {0}", heroId);
    return hero;
}

bool HeroesProvider::IsUnlocked(const std::string& heroId) const {
    const HeroStorageData* hero = _data.Heroes.Find(heroId);
    return !hero || hero->IsUnlocked;
}

bool HeroesProvider::IsUltimateUnlocked(const std::string& heroId) const {
    const HeroStorageData* hero = _data.Heroes.Find(heroId);
    return !hero || hero->IsUltimateUnlocked;
}

std::vector<std::string> HeroesProvider::GetUnlockedHeroes() const {
    std::vector<std::string> unlocked;
    // Goes through GetHeroData and not IsUnlocked, which would count a hero without a record as
    // unlocked.
    for (std::string& heroId : _content.HeroIds())
        if (const HeroStorageData* record = GetHeroData(heroId); record && record->IsUnlocked)
            unlocked.push_back(std::move(heroId));
    return unlocked;
}

bool HeroesProvider::CheckUnlockedSkin(const std::string& skinId) const {
    return std::ranges::any_of(Iterate(), [&](const auto& hero) {
        return std::ranges::count(hero.second.SkinCollectionData.AvailableSkins, skinId) > 0;
    });
}

bool HeroesProvider::CheckSelectedSkin(const std::string& skinId) const {
    return std::ranges::any_of(
        Iterate(), [&](const auto& hero) { return hero.second.SkinCollectionData.SelectedSkinId == skinId; });
}

void HeroesProvider::SetSelectedSkin(const std::string& skinId) {
    // Compared with the content's list for the selected hero, not with AvailableSkins, which
    // SetUnlockedSkin fills.
    if (std::ranges::count(_content.SkinIds(SelectedHeroId()), skinId) > 0)
        SkinsOf(SelectedHeroId()).SelectedSkinId = skinId;
    else
        Log::Error("Hero dont have this skin: {0}", skinId);
}

void HeroesProvider::SetUnlockedSkin(const std::string& skinId) {
    std::vector<std::string>& owned = SkinsOf(SelectedHeroId()).AvailableSkins;
    // Unlocking a skin a second time changes nothing, so the list holds no duplicates from here.
    if (std::ranges::count(owned, skinId) == 0) owned.push_back(skinId);
}

} // namespace dravelund
