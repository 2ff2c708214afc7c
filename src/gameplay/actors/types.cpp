#include "gameplay/actors/types.h"

#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"

namespace dravelund {

void RegisterActorTypes() {
    Types::Add<HeroData, EnemyData, HeroesRegistry, CharactersPool, EnemiesContainer, SkinData,
               CharactersSkinRegistry>();
}

} // namespace dravelund
