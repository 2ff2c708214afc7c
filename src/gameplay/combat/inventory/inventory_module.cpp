/*
 * Turns item changes on the hero into a refresh message for the run's interface. The system
 * matches owners that carry both the change event and the player tag, so other actors' changes
 * send nothing; the event is registered to last one frame.
 */
#include "gameplay/combat/inventory/inventory_module.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"

namespace dravelund {

namespace {

class HandleOnInventoryChangedEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        // However many items changed in the frame, one message goes out.
        if (!_changedHeroes.IsEmpty()) Globals<UpdateHeroInventoryGuiEvent>::Publish(_worlds->GuiWorld());
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<OnInventoryChangedEvent, PlayerTag> _changedHeroes{World()};
};

} // namespace

void InventoryModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleOnInventoryChangedEventSystem>();
}

void InventoryModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<OnInventoryChangedEvent>();
}

} // namespace dravelund
