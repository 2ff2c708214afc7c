/*
 * Registers the actors' types in one call: first the data assets, then the types that belong to
 * scenes, and last the AI brains through their own function. A new type of these kinds has to be
 * added to the lists here.
 */
#include "gameplay/actors/types.h"

#include "gameplay/actors/ai/ai_brain.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/flash_wall_arena.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/scene_actors.h"
#include "gameplay/actors/skins.h"

namespace dravelund {

void RegisterActorTypes() {
    Types::Add<HeroData, EnemyData, HeroesRegistry, CharactersPool, EnemiesContainer, SkinData, CharactersSkinRegistry,
               CharacterCounter>();
    Types::Add<FlameSkullController, EnemySpawner, TeamEntityComponent, FlashWallArena, ArenaBorderEntity>();
    RegisterAiBrainTypes();
}

} // namespace dravelund
