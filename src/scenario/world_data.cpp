/*
 * Lists the fields of the world's settings and of the developer's cheats, pairing each member with
 * the name it has in the data. WorldData::Describe takes in the cheats as one nested field, whose
 * content CheatData::Describe spells out. The header only forward-declares the types behind the
 * asset references, and their full definitions are included here, where the fields are described.
 */
#include "scenario/world_data.h"

#include "engine/scene/template.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "scenario/stage_events/stage_event.h"
#include "shell/scene_loading/scenes_registry.h"

namespace dravelund {

// The strings are separate from the members' names: renaming a member leaves the data alone, while
// changing a string changes the name under which the data is known. A new cheat needs both a
// member in the header and a line here.
void CheatData::Describe(Fields& fields) {
    // Both amounts may be 0 but not negative.
    fields("defaultSpawnAmount", DefaultSpawnAmount).AtLeast(0);
    fields("levelsGainAmount", LevelsGainAmount).AtLeast(0);
    fields("spawnAnyEnemyKeyCode", SpawnAnyEnemyKeyCode);
    fields("spawnDemonsKeyCode", SpawnDemonsKeyCode);
    fields("spawnBugsKeyCode", SpawnBugsKeyCode);
    fields("spawnMechanoidsKeyCode", SpawnMechanoidsKeyCode);
    fields("spawnVagrantKeyCode", SpawnVagrantKeyCode);
    fields("spawnOphanimKeyCode", SpawnOphanimKeyCode);
    fields("spawnHelicopterKeyCode", SpawnHelicopterKeyCode);
    fields("spawnSkeletonKeyCode", SpawnSkeletonKeyCode);
    fields("spawnArachnotronKeyCode", SpawnArachnotronKeyCode);
    fields("spawnOnDeathSpawnHero", SpawnOnDeathSpawnHero);
    fields("setMaxHealthKeyCode", SetMaxHealthKeyCode);
    fields("levelUpKeyCode", LevelUpKeyCode);
    fields("addKeyCode", AddKeyCode);
    fields("spawnPortalKeyCode", SpawnPortalKeyCode);
    fields("spawnAtomicBombKeyCode", SpawnAtomicBombKeyCode);
    fields("spawnExperienceKeyCode", SpawnExperienceKeyCode);
    fields("startCustomEventKeyCode", StartCustomEventKeyCode);
    fields("instaDeathKeyCode", InstaDeathKeyCode);
    fields("cardsDeckKeyCode", CardsDeckKeyCode);
    fields("demons", Demons);
    fields("angels", Angels);
    fields("bugs", Bugs);
    fields("mechanoids", Mechanoids);
    fields("spawnOnDeath", SpawnOnDeath);
    fields("vagrant", Vagrant);
    fields("ophanim", Ophanim);
    fields("helicopter", Helicopter);
    fields("arachnotron", Arachnotron);
    fields("skeletonEvent", SkeletonEvent);
    fields("customEvent", CustomEvent);
    fields("atomicBomb", AtomicBomb);
    fields("experienceDrop", ExperienceDrop);
    fields("chestDropData", ChestDropData);
}

// The debug drawing switches are described one by one, so each can be turned on without the
// others.
void WorldData::Describe(Fields& fields) {
    fields("spawnEnemies", SpawnEnemies);
    // The one field here marked as required: a restart of the run loads this scene again, so it
    // can't be left out.
    fields("gameScene", GameScene).Required();
    fields("portal", Portal);
    fields("worldRectGizmos", WorldRectGizmos);
    fields("quadrantsGizmos", QuadrantsGizmos);
    fields("colliderGizmos", ColliderGizmos);
    fields("pickUpRangeGizmos", PickUpRangeGizmos);
    fields("influenceMapGizmos", InfluenceMapGizmos);
    fields("obstacleMapGizmos", ObstacleMapGizmos);
    fields("worldGeneratorGizmos", WorldGeneratorGizmos);
    fields("cheatData", CheatData);
}

} // namespace dravelund
