#pragma once

#include "engine/content/asset.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "gameplay/combat/drops/drop_components.h"

#include <vector>

namespace dravelund {

class AbilityData;
class ChestDropData;
class EnemyData;
class SceneLoadingData;
class StageEventContainer;

// The developer's keys and what they bring. Every key is unbound unless a developer's world data binds it.
struct CheatData {
    void Describe(Fields& fields);

    int DefaultSpawnAmount = 50;
    int LevelsGainAmount = 10;
    KeyCode SpawnAnyEnemyKeyCode{}, SpawnDemonsKeyCode{}, SpawnBugsKeyCode{}, SpawnMechanoidsKeyCode{},
        SpawnVagrantKeyCode{}, SpawnOphanimKeyCode{}, SpawnHelicopterKeyCode{}, SpawnSkeletonKeyCode{},
        SpawnArachnotronKeyCode{}, SpawnOnDeathSpawnHero{}, SetMaxHealthKeyCode{}, LevelUpKeyCode{}, AddKeyCode{},
        SpawnPortalKeyCode{}, SpawnAtomicBombKeyCode{}, SpawnExperienceKeyCode{}, StartCustomEventKeyCode{},
        InstaDeathKeyCode{}, CardsDeckKeyCode{};
    std::vector<AssetRef<EnemyData>> Demons, Angels, Bugs, Mechanoids, SpawnOnDeath;
    AssetRef<EnemyData> Vagrant, Ophanim, Helicopter, Arachnotron;
    AssetRef<StageEventContainer> SkeletonEvent, CustomEvent;
    AssetRef<AbilityData> AtomicBomb;
    DropContainer ExperienceDrop;
    AssetRef<dravelund::ChestDropData> ChestDropData;
};

// The settings of the game scene's world.
class WorldData : public Asset {
public:
    void Describe(Fields& fields) override;

    bool SpawnEnemies = true;
    AssetRef<SceneLoadingData> GameScene; // Loaded again when a run restarts.
    Template<GameObject> Portal;
    dravelund::CheatData CheatData;

    // Debug drawing.
    bool WorldRectGizmos = false;
    bool QuadrantsGizmos = false;
    bool ColliderGizmos = false;
    bool PickUpRangeGizmos = false;
    bool InfluenceMapGizmos = false;
    bool ObstacleMapGizmos = false;
    bool WorldGeneratorGizmos = false;
};

} // namespace dravelund
