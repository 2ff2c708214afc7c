/*
 * Registers the events menu's view components with Types in one call; a new component of the menu
 * joins this list.
 */
#include "ui/menu/events/types.h"

#include "engine/scene/template.h"
#include "ui/menu/events/game_events_view.h"

namespace dravelund {

void AddGameEventsTypes() {
    Types::Add<GameEventsView, InfinityGameEventView, InfinityGameEnergyView, InfinityGamePlayButton,
               GameEventsMainMenuButton>();
}

} // namespace dravelund
