#include "gameplay/actors/enemy_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void EnemyData::Describe(Fields& fields) {
    CharacterData::Describe(fields);
    fields("actorType", ActorType);
}

} // namespace dravelund
