#pragma once

#include "gameplay/actors/character_data.h"

namespace dravelund {

// A character of the horde, from the least of it to a boss.
class EnemyData : public CharacterData {
public:
    void Describe(Fields& fields) override;

    dravelund::ActorType ActorType = dravelund::ActorType::Regular;
    // TODO: its drops, what it spawns as it dies, its brain and its music.
};

} // namespace dravelund
