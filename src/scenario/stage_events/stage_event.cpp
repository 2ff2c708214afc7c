#include "scenario/stage_events/stage_event.h"

#include "core/ecs/world_provider.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/combat/world/quest_component.h"
#include "ledger/quests/quest_component.h"
#include "ledger/quests/quest_data.h"
#include "ledger/quests/quest_restriction.h"
#include "scenario/waves/wave_components.h"

namespace dravelund {

void BaseStageEvent::Describe(Fields& fields) {
    fields("limitDuration", _limitDuration);
    fields("duration", _duration).AtLeast(0);
}

void StageEventContainer::Describe(Fields& fields) {
    fields("stageEvent", StageEvent).Required();
    fields("startTimeInSec", StartTime).AtLeast(0);
    fields("probability", Probability).Between(0, 1);
}

void RandomStageEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("events", _events);
}

void RandomStageEvent::SelectRandomEvent() {
    _activeEvent = SampleOne(_events);
}

StageEventComponent StageEventComponent::StartOf(const BaseStageEvent& asset) {
    std::shared_ptr<BaseStageEvent> copy = Clone(asset);
    if (auto* random = dynamic_cast<RandomStageEvent*>(copy.get())) random->SelectRandomEvent();
    const bool limited = copy->LimitDuration();
    const auto duration = static_cast<float>(copy->Duration());
    return {std::move(copy), limited, duration};
}

namespace StageEventUtils {
namespace {

void SetWavesPaused(bool paused) {
    for (auto [entity, waves] : Filter<WavesDataComponent>(WorldProvider::ScenarioWorld()))
        waves.IsPaused = paused;
}

} // namespace

void PauseEnemyWavesSpawn() {
    SetWavesPaused(true);
}

void ResumeEnemyWavesSpawn() {
    SetWavesPaused(false);
}

void StopAndDestroyAllQuests() {
    for (Entity quest : Filter<QuestComponent>(WorldProvider::ScenarioWorld()).Entities()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): stopping may remove the component.
        const QuestComponent stopping = quest.Get<QuestComponent>();
        const AssetRef<QuestData> data = QuestDataOf(quest);
        stopping.StopQuest();
        if (quest.IsAlive()) quest.Destroy();
        Log::Info("Quest {0} stopped with the others", data ? data->Address() : "");
    }
    if (const Entity scenario = WorldProvider::Scenario(); scenario.IsAlive()) scenario.Get<RestrictQuestsSpawnTag>();
}

} // namespace StageEventUtils

} // namespace dravelund
