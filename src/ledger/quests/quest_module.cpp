/*
 * Carries a quest from start to end by reacting to one-frame events on its entity. The start
 * system gives the entity its run data, then calls the quest's component; the activation system
 * only passes the call on; the finish system pays, stops and destroys. Starting and activating
 * accept an entity without a `QuestComponent`, while the finish filter demands one.
 */
#include "ledger/quests/quest_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/ecs/filter.h"
#include "gameplay/combat/world/quest_component.h"
#include "kit/vfx/vfx_events.h"
#include "ledger/quests/quest_component.h"
#include "ledger/quests/quest_data.h"

namespace dravelund {
namespace {

class HandleStartQuestEventSystem : public System {
public:
    explicit HandleStartQuestEventSystem(const IInstantiator& instantiator) : _instantiator(instantiator) {}

    void Init() override {
        _worlds = Injected<RunWorlds>();
        _clock = Injected<TimeTracker>();
    }

    void Run() override {
        for (Entity quest : _starts.Entities()) {
            // Set before `StartQuest`, so that what the start sets off can already find the
            // worlds, the clock and the instantiator on the entity.
            quest.Set(QuestRunComponent{_worlds, _clock, &_instantiator});
            if (const auto* component = quest.TryGet<QuestComponent>()) component->StartQuest();
            Globals<CreateQuestNavigationArrowEvent>::Publish(_worlds->GameWorld(), {quest});
        }
    }

private:
    const IInstantiator& _instantiator;
    Ref<RunWorlds> _worlds;
    Ref<TimeTracker> _clock;
    Filter<StartQuestEvent> _starts{World()};
};

class HandleActivateQuestEventSystem : public System {
public:
    void Run() override {
        for (Entity quest : _activations.Entities())
            if (const auto* component = quest.TryGet<QuestComponent>()) component->ActivateQuest();
    }

private:
    Filter<ActivateQuestEvent> _activations{World()};
};

class HandleFinishQuestEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (Entity quest : _completions.Entities()) {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): finishing may remove the component.
            const QuestComponent component = quest.Get<QuestComponent>();
            // The rewards come before the stop and the destruction, while the entity is still
            // whole. A quest without data pays nothing, but is still logged, stopped and
            // destroyed.
            const AssetRef<QuestData> data = QuestDataOf(quest);
            if (data) data->OnQuestFinish(*_worlds);
            Log::Info("Quest {0} completed", data ? data->Address() : "");
            component.StopQuest();
            // Stopping may already have taken the entity away, so it is asked again.
            if (quest.IsAlive()) quest.Destroy();
        }
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<CompleteQuestEvent, QuestComponent> _completions{World()};
};

} // namespace

void QuestModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleStartQuestEventSystem>(_instantiator);
    systems.Add<HandleActivateQuestEventSystem>();
    systems.Add<HandleFinishQuestEventSystem>();
}

void QuestModuleInjector::InjectEvents(SystemList& systems) const {
    // If a start event outlived its frame, the filter would match it again and start the same
    // quest twice.
    systems.OneFrame<StartQuestEvent>().OneFrame<ActivateQuestEvent>().OneFrame<CompleteQuestEvent>();
}

} // namespace dravelund
