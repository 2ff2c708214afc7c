#pragma once

namespace dravelund {

class CharactersPool;
class IGameStartupService;
class IHeroSkinsService;
class IStorageService;

// Makes the save's chosen hero, or else the first, and his chosen skin the next run's. At start-up, and whenever
// another save has taken the place of the current one.
void SelectSavedHero(const CharactersPool& pool, IStorageService& storage, IGameStartupService& startup,
                     const IHeroSkinsService& skins);

} // namespace dravelund
