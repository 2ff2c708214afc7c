/*
 * Reads the quests' settings from their assets and pays the rewards of a finished quest.
 * OnQuestFinish walks the rewards, and each finds the hero through the worlds it is given, so an
 * asset keeps nothing of a run. A derived quest describes the base's fields before its own, or its
 * rewards would not be read.
 */
#include "ledger/quests/quest_data.h"

#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_lists.h"

namespace dravelund {

void AbilityQuestReward::Describe(Fields& fields) {
    fields("abilities", _abilities).NotEmpty();
}

void AbilityQuestReward::GetReward(const RunWorlds& worlds) {
    const Entity hero = worlds.Hero();
    if (hero.IsDead()) return;
    // Every ability listed is equipped; none is drawn by chance.
    for (const auto& ability : _abilities)
        ability->Equip(hero);
}

void ArtefactQuestReward::Describe(Fields& fields) {
    fields("artefacts", _artefacts).NotEmpty();
}

void ArtefactQuestReward::GetReward(const RunWorlds& worlds) {
    const Entity hero = worlds.Hero();
    if (hero.IsDead()) return;
    for (const auto& artefact : _artefacts)
        artefact->Equip(hero);
}

void DropQuestReward::Describe(Fields& fields) {
    fields("rewardDrops", _rewardDrops);
}

void DropQuestReward::GetReward(const RunWorlds& worlds) {
    const Entity hero = worlds.Hero();
    if (hero.IsDead()) return;
    // Each axis is drawn by itself, so the drops land in a square, up to about 7.07 away at a
    // corner. One offset serves the whole container.
    const Vec2 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    Globals<UnpackDropContainerEvent>::PublishDelayed(
        worlds.GameWorld(), {hero.Get<PositionComponent>().Position() + offset, _rewardDrops});
}

void QuestData::Describe(Fields& fields) {
    // The list may be empty, and the quest then pays nothing.
    fields("questRewards", _questRewards);
}

void QuestData::OnQuestFinish(const RunWorlds& worlds) const {
    for (const auto& reward : _questRewards)
        reward->GetReward(worlds);
}

void HotZoneEnemyData::Describe(Fields& fields) {
    fields("enemiesContainer", _enemiesContainer).Required();
    // With zero the entry stays valid but spawns no enemies.
    fields("targetCount", _targetCount).AtLeast(0);
}

void HotZoneQuestData::Describe(Fields& fields) {
    QuestData::Describe(fields);
    fields("startZoneRadius", _startZoneRadius).AtLeast(0);
    // With zero the capture is won as soon as the zone has grown.
    fields("captureZoneTime", _captureZoneTime).AtLeast(0);
    fields("spawnEnemyOffset", _spawnEnemyOffset).AtLeast(0);
    fields("hotZoneEnemyData", _hotZoneEnemyData);
}

void KillTargetsQuestData::Describe(Fields& fields) {
    QuestData::Describe(fields);
    // The handler samples one container from this list, so there has to be one.
    fields("enemiesContainers", _enemiesContainers).NotEmpty();
    fields("enemiesCount", _enemiesCount).AtLeast(0);
}

} // namespace dravelund
