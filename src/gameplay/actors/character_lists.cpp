/*
 * Loads the lists of heroes and enemies, which must not be empty, and looks up a hero by id.
 */
#include "gameplay/actors/character_lists.h"

#include "engine/content/fields.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void CharactersPool::Describe(Fields& fields) {
    fields("characters", _characters).NotEmpty();
}

// Searches from the front, so the first of two heroes with the same id is the one found.
AssetRef<HeroData> CharactersPool::Find(const std::string& heroId) const {
    const auto found =
        std::ranges::find_if(_characters, [&](const auto& hero) { return hero->CharacterId() == heroId; });
    return found == _characters.end() ? nullptr : *found;
}

void EnemiesContainer::Describe(Fields& fields) {
    fields("enemies", _enemies).NotEmpty();
}

} // namespace dravelund
