/*
 * Turns the hero's loss of health into a vibration request and plays the requests of the frame.
 * The two systems meet only in StartVibrationEvent, so other code can publish one and be served
 * the same way.
 */
#include "gameplay/feedback/vibration_module.h"

#include "backends/haptics/haptics.h"
#include "core/events/globals.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/haptics/vibration.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"

namespace dravelund {
namespace {

class VibrateOnPlayerHit : public System {
public:
    void Run() override {
        float total = 0;
        for (auto [hero, change, health, maxHealth] : _heroes)
            total += change.Value;
        // Judges the sum of the frame: -5 and +5 cancel out and nothing vibrates.
        if (total < 0)
            Globals<StartVibrationEvent>::Publish(World(), {Injected<const VibrationConfig>().PlayerTakeDamage()});
    }

private:
    Filter<ModifyHealthEvent, HealthComponent, MaxHealthComponent, PlayerTag> _heroes{World()};
};

class HandleStartVibrationEventSystem : public System {
public:
    void Run() override {
        // Requests made while the switch is off are dropped, since the event lasts one frame.
        if (_requests.IsEmpty() || !Injected<IStorageService>().Preferences().PlayVibration.Value()) return;
        for (auto [entity, request] : _requests)
            request.VibrationVariant->Play();
    }

private:
    Filter<StartVibrationEvent> _requests{World()};
};

} // namespace

void VibrationModuleInjector::InjectSystems(SystemList& systems) const {
    // The publisher stands first, so that its request is played in the same pass.
    systems.Add<VibrateOnPlayerHit>().Add<HandleStartVibrationEventSystem>();
}

void VibrationModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<StartVibrationEvent>();
}

void RegisterVibrationTypes() {
    Types::Add<ClipVibrationVariant, DefaultVibrationVariant, HapticClip, VibrationConfig>();
}

} // namespace dravelund
