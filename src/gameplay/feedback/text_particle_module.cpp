/*
 * Turns the frame's wounds and heals into floating numbers. Two systems share one
 * TextParticleService, which InjectSystems builds from the effects data. The damage system draws
 * straight from the hits of the frame, while the heal system first gathers heals in a component on
 * the healed entity and pays them out later as whole numbers. Both ask the player's preferences
 * while running, so the switch takes effect without a restart.
 */
#include "gameplay/feedback/text_particle_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/numbers/text_particle_service.h"
#include "kit/vfx_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"

namespace dravelund {
namespace {

using Style = TextParticleService::TextParticleTypeEnum;
using SharedService = std::shared_ptr<const TextParticleService>;

constexpr float StartSize = 0.4f;

// Serves only hits that are not critical; Show gives critical ones their own style whatever their
// damage type.
Style StyleOf(DamageTypeEnum type) {
    switch (type) {
    case DamageTypeEnum::Fire: return Style::FireDamage;
    case DamageTypeEnum::Blood: return Style::BloodDamage;
    case DamageTypeEnum::Magical: return Style::MagicDamage;
    case DamageTypeEnum::Cold: return Style::ColdDamage;
    default: return Style::DefaultDamage;
    }
}

// The player may switch the numbers off, all but the hero's own wounds.
class DamageTextParticleSystem : public System {
public:
    DamageTextParticleSystem(SharedService service, HeroClearance clearance)
        : _textParticleService(std::move(service)), _clearance(clearance) {}

    // Keeps the provider and not the value, so that Run sees a switch made in the middle of a
    // stage. Run dereferences the pointer, so Init has to come first.
    void Init() override { _preferencesProvider = &Injected<IStorageService>().Preferences(); }

    void Run() override {
        for (auto [hero, hits, place] : _playerFilter)
            for (const DamageContainer& hit : hits.DamageContainers)
                _textParticleService->SpawnParticle(place.Position(), RoundToInt(hit.Damage), Style::HeroDamage,
                                                    StartSize);

        // The hero's numbers are already drawn by now, so neither the switch nor the pacing can
        // hold them back. The switch is tested first: while it is off, TakeTurn does not run and
        // cannot start the pacing.
        if (!_preferencesProvider->ShowDamageNumbers.Value() || !TakeTurn()) return;
        const Entity hero = Injected<RunWorlds>().Hero();
        // Without a living hero there is nothing to keep clear of, and the numbers stand at the
        // target's own place.
        const std::optional<Vec2> heroPlace =
            hero.IsAlive() ? std::optional(hero.Get<PositionComponent>().Position()) : std::nullopt;
        for (auto [target, hits, place] : _filter)
            for (const DamageContainer& hit : hits.DamageContainers)
                Show(hit, heroPlace ? _clearance.KeepClear(place.Position(), *heroPlace) : place.Position());
    }

private:
    static constexpr float MIN_DELAY_BETWEEN_SPAWNS = 0.02f;
    static constexpr int CrowdSize = 40;
    static constexpr auto CRITICAL = "CRIT!";
    static constexpr float CriticalNumberChance = 0.85f;

    // Once a whole crowd has been hit in one frame, numbers are paced for the rest of the stage.
    bool TakeTurn() {
        if (!_useMinDelay) {
            // Counts struck entities, not hits: 40 leave the pacing off, 41 turn it on. The frame
            // that turns it on still shows all its numbers.
            _useMinDelay = _filter.Count() > CrowdSize;
            return true;
        }
        const float now = Injected<TimeTracker>().TotalTime();
        // A turn is for a whole frame, and the numbers of a refused frame are dropped, not kept
        // for later. With frames at 10.000, 10.017 and 10.034 seconds, the first shows and sets
        // the next time to 10.020, the second is refused and the third shows.
        if (nextMinTime > now) return false;
        nextMinTime = now + MIN_DELAY_BETWEEN_SPAWNS;
        return true;
    }

    void Show(const DamageContainer& hit, Vec2 position) {
        const int amount = RoundToInt(hit.Damage);
        // A hit that rounds to nothing, such as 0.3, shows no number.
        if (amount < 1) return;
        if (!hit.IsCritical)
            return _textParticleService->SpawnParticle(position, amount, StyleOf(hit.DamageType), StartSize);

        // A critical hit of 37 shows "37!" in 85 of 100 cases on average, and the bare word in the
        // rest.
        const std::string text = _random.Value() < CriticalNumberChance ? std::to_string(amount) + '!' : CRITICAL;
        _textParticleService->SpawnParticle(position, text, Style::CriticalDamage, StartSize);
    }

    SharedService _textParticleService;
    HeroClearance _clearance;
    RandomGenerator _random{1}; // Its own, so that the player's switch does not change the run.
    float nextMinTime = 0;      // Of the run clock.
    bool _useMinDelay = false;
    const PreferencesProvider* _preferencesProvider = nullptr;
    Filter<TakeDamageEvent, PositionComponent, Without<InvincibilityEffectComponent>, Without<PlayerTag>> _filter{
        World()};
    Filter<TakeDamageEvent, PositionComponent, PlayerTag, Without<InvincibilityEffectComponent>> _playerFilter{World()};
};

// What an entity has been healed by since its last number.
struct PendingHealComponent {
    // Can fall below zero, because a number that was rounded up is paid back from later heals.
    float Amount = 0;
    // Seconds until it may show another.
    float Wait = 0;
};

// A steady trickle of heals shows as one number now and then, of all that it gave since the last: a rain of small
// numbers would bury the hero that they heal.
class HealTextParticleSystem : public System {
public:
    explicit HealTextParticleSystem(SharedService service) : _particleService(std::move(service)) {}

    void Init() override { _preferences = &Injected<IStorageService>().Preferences(); }

    void Run() override {
        // While the numbers are off, heals are not gathered and the waits stand still.
        if (!_preferences->ShowDamageNumbers.Value()) return;
        for (auto [entity, change, place] : _filter)
            if (change.Value > 0) entity.Get<PendingHealComponent>().Amount += change.Value;
        for (auto [entity, pending, place] : _pending) {
            pending.Wait -= Time::Delta();
            const int amount = RoundToInt(pending.Amount);
            if (amount < 1 || pending.Wait > 0) continue;
            _particleService->SpawnParticle(place.Position(), '+' + std::to_string(amount), Style::Heal, StartSize);
            // Carries the rounding over, so that the shown numbers keep to the true sum: 2.6 shows
            // +3 and leaves -0.4, and a further heal of 1 makes 0.6, which shows +1.
            pending = {.Amount = pending.Amount - static_cast<float>(amount), .Wait = ShortestGap};
        }
    }

private:
    // Seconds between two heal numbers of one entity.
    static constexpr float ShortestGap = 0.4f;

    SharedService _particleService;
    const PreferencesProvider* _preferences = nullptr;
    Filter<ModifyHealthEvent, PositionComponent> _filter{World()};
    Filter<PendingHealComponent, PositionComponent> _pending{World()};
};

} // namespace

void TextParticleModuleInjector::InjectSystems(SystemList& systems) const {
    // The default constructor leaves the pointer null, which is enough for InjectEvents but not
    // for here.
    if (!_vfxData) throw Error("The numbers' systems need the effects data");
    const auto service =
        std::make_shared<TextParticleService>(_vfxData->ParticleSymbols(), _vfxData->ParticleSystemsPack());
    systems.Add<DamageTextParticleSystem>(service, _vfxData->ParticleSystemsPack().ClearOfHero)
        .Add<HealTextParticleSystem>(service);
}

void TextParticleModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<CreateTextParticleEvent>();
}

} // namespace dravelund
