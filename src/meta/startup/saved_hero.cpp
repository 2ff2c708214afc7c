/*
 * Turns the saved hero id into a hero from the pool and hands him and his skin to the start-up. It
 * only reads the save, so a fallback hero is not written back.
 */
#include "meta/startup/saved_hero.h"

#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"

#include <algorithm>

namespace dravelund {

void SelectSavedHero(const CharactersPool& pool, IStorageService& storage, IGameStartupService& startup,
                     const IHeroSkinsService& skins) {
    const std::string selectedId = storage.HeroesProvider().SelectedHeroId();
    const auto selected =
        std::ranges::find_if(pool.Characters(), [&](auto hero) { return hero->CharacterId() == selectedId; });
    // An id that matches no hero, such as one since removed from the pool, selects the first
    // entry, so the pool must hold at least one hero.
    HeroData& hero = *(selected != pool.Characters().end() ? *selected : pool.Characters().at(0));
    startup.SetHero(hero);
    startup.SetHeroSkin(*skins.GetSelectedSkin(hero));
}

} // namespace dravelund
