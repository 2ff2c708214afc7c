/*
 * Copies the hero's coin and key totals into observables, and passes toast and timer requests on
 * to whichever listeners answer. The lack of an answer becomes an empty task or a null timer, so
 * callers need no check for a listener.
 */
#include "ui/run/hud/hud_view_model.h"

#include "core/ecs/world_provider.h"
#include "core/events/notification.h"
#include "engine/render/sprite.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/audio/music_clip.h"
#include "shell/widgets/gui_timer.h"
#include "ui/run/hud/hud_panels.h"

namespace dravelund {

void HudViewModel::UpdateCoinsAmount() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    // Part coins are not shown: 12.9 reads as 12.
    CoinsAmount.SetValue(FloorToInt(hero.Get<CollectedCoinsComponent>().Amount));
}

void HudViewModel::UpdateKeysAmount() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    KeysAmount.SetValue(hero.Get<CollectedKeysComponent>().Amount);
}

Task<void> HudViewModel::ShowNotificationAsync(std::shared_ptr<INotification> notification) {
    std::optional<Task<void>> shown = OnShowNotificationAsyncEvent.Ask(std::move(notification));
    return shown ? std::move(*shown) : Task<void>();
}

Ref<GuiTimer> HudViewModel::InstantiateTimer(Template<GuiTimer> timerPrefab) {
    return OnInstantiateTimeEvent.Ask(timerPrefab).value_or(nullptr);
}

} // namespace dravelund
