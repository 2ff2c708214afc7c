/*
 * Turns stage event assets into running copies and holds the helpers that act on the whole
 * scenario world. A start clones the asset, settles any random draw and only then reads the time
 * limit, while the hooks reach their services through the run that Start has stored.
 */
#include "scenario/stage_events/stage_event.h"

#include "core/ecs/run_worlds.h"
#include "core/utils/sampling.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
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

// Start stores the run before it calls StartEvent, so the hooks can rely on it from their first
// line.
const StageEventRun& BaseStageEvent::Run() const {
    if (!_run) throw Error("Stage event {0} has not started", Address());
    return *_run;
}

void StageEventContainer::Describe(Fields& fields) {
    fields("stageEvent", _stageEvent).Required();
    fields("startTimeInSec", _startTimeInSec).AtLeast(0);
    fields("probability", _probability).Between(0, 1);
}

void RandomStageEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("events", _events);
}

void RandomStageEvent::SelectRandomEvent() {
    _activeEvent = SampleOne(_events);
}

void TestStageEvent::StartEvent() {
    Log::Info("TEST STAGE EVENT STARTED");
}

void TestStageEvent::UpdateEvent() {
    if (Time::FrameCount() % 60 == 0) Log::Info("UPDATE STAGE EVENT");
}

void TestStageEvent::StopEvent() {
    Log::Info("STOP STAGE EVENT");
}

// The draw must come before the limit is read, because a random event forwards both getters to the
// event it drew. They go into locals because the braces are evaluated in order: after the move,
// copy is null.
StageEventComponent StageEventComponent::StartOf(const BaseStageEvent& asset) {
    std::shared_ptr<BaseStageEvent> copy = Clone(asset);
    if (auto* random = dynamic_cast<RandomStageEvent*>(copy.get())) random->SelectRandomEvent();
    const bool limited = copy->LimitDuration();
    const auto duration = static_cast<float>(copy->Duration());
    return {std::move(copy), limited, duration};
}

namespace StageEventUtils {
namespace {

void SetWavesPaused(const RunWorlds& worlds, bool paused) {
    for (auto [entity, waves] : Filter<WavesDataComponent>(worlds.ScenarioWorld()))
        waves.IsPaused = paused;
}

} // namespace

void PauseEnemyWavesSpawn(const RunWorlds& worlds) {
    SetWavesPaused(worlds, true);
}

void ResumeEnemyWavesSpawn(const RunWorlds& worlds) {
    SetWavesPaused(worlds, false);
}

void StopAndDestroyAllQuests(const RunWorlds& worlds) {
    for (Entity quest : Filter<QuestComponent>(worlds.ScenarioWorld()).Entities()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): stopping may remove the component.
        const QuestComponent stopping = quest.Get<QuestComponent>();
        // Read before the stop, which may strip or destroy the quest; hence also the check before
        // Destroy.
        const AssetRef<QuestData> data = QuestDataOf(quest);
        stopping.StopQuest();
        if (quest.IsAlive()) quest.Destroy();
        Log::Info("Quest {0} stopped with the others", data ? data->Address() : "");
    }
    // Get adds the tag, even when there was no quest to stop.
    if (const Entity scenario = worlds.Scenario(); scenario.IsAlive()) scenario.Get<RestrictQuestsSpawnTag>();
}

} // namespace StageEventUtils

} // namespace dravelund
