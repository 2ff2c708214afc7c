#include "meta/progression/startup/saved_hero.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/heroes_provider.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/startup/hero_skins_service.h"

#include <algorithm>

namespace dravelund {

void SelectSavedHero(const CharactersPool& pool, IStorageService& storage, IGameStartupService& startup,
                     const IHeroSkinsService& skins) {
    const std::string selectedId = storage.HeroesProvider().SelectedHeroId();
    const auto selected =
        std::ranges::find_if(pool.Characters, [&](auto hero) { return hero->CharacterId == selectedId; });
    HeroData& hero = *(selected != pool.Characters.end() ? *selected : pool.Characters.at(0));
    startup.SetHero(hero);
    startup.SetHeroSkin(*skins.GetSelectedSkin(hero));
}

} // namespace dravelund
