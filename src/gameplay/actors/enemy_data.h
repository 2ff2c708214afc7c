#pragma once

#include "gameplay/actors/character_data.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/drops/drop_components.h"

#include <optional>

namespace dravelund {

class BaseAiBrain;
class MusicClipSo;

// A character of the horde, from the least of it to a boss.
class EnemyData : public CharacterData {
public:
    void Describe(Fields& fields) override;

    Entity CreateEntity() override { return CreateEntity(Vec2()); }
    // It hunts the hero, if there is one. Throws when the asset has no brain.
    Entity CreateEntity(Vec2 position);

    dravelund::ActorType ActorType() const { return _actorType; }

private:
    void SetupRank(Entity enemy) const;
    void SetupMusic(Entity enemy) const;

    dravelund::ActorType _actorType = dravelund::ActorType::Regular;
    AssetRef<DropTable> _drops;
    std::optional<SpawnOnDeathComponent> _spawnOnDeathComponent; // Set only where it spawns on death.
    AssetRef<BaseAiBrain> _ai;
    bool _playMusicOnCreate = false;
    bool _disableMusicOnDestroy = false;
    AssetRef<MusicClipSo> _musicClipSo;
};

} // namespace dravelund
