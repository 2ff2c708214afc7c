/*
 * Defines the boss brains as sets of tunable data and the code that turns them into states.
 * Describe binds the data to members; SetupStates then builds one state from each, registers it
 * under a value of the boss's enum, adds melee and shield, and ends with the base's SetupStates.
 * The sequences name states by those enum values, so every state must be registered before that
 * last call. Melee runs as a trigger beside the main state, while the shield is a transition of
 * the graph.
 */
#include "gameplay/actors/ai/boss_brains.h"

#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/ai/complex_ai_brain.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/move_around_sides_state.h"
#include "gameplay/actors/ai/states/pursue_from_distance_state.h"
#include "gameplay/actors/ai/states/shield_state.h"
#include "gameplay/actors/ai/states/spawn_enemies_state.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/world_offers.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {
namespace {

// What every boss brain shares beyond the sequences: registering a state from its data, and the overlays.
template <class StatesEnum>
class BossAiBrain : public ComplexAiBrain<StatesEnum> {
protected:
    // One class may serve several values, as AiAbilityState does for most attacks; the value, not
    // the class, tells them apart. The entity's graph owns the state, so the returned reference is
    // good for as long as the graph.
    template <class State, class Data>
    State& Register(Entity entity, const Data& data, StatesEnum value) {
        auto& state = AddState<State>(entity, data);
        this->RegisterState(state, value);
        return state;
    }

    // Strikes at touch, and raises the shield from any state.
    void AddMeleeAndShield(Entity entity) {
        // As a trigger it may be active together with a main state. That works because its class
        // has its own AiStateComponent: a main state of the same class would overwrite the marker,
        // and whichever left first would delete it for both.
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, _meleeAttack), entity);
        this->RegisterShieldStateAnyTransition(AddState<AiShieldState>(entity, _shieldStateData));
    }

    void Describe(Fields& fields) override {
        // The base binds its own fields first; a brain that left this call out would lose them
        // along with melee and shield.
        ComplexAiBrain<StatesEnum>::Describe(fields);
        fields("meleeAttack", _meleeAttack);
        fields("shieldStateData", _shieldStateData);
    }

    // Also used directly by the skeleton brain, which does not call AddMeleeAndShield.
    AiMeleeAttackStateData _meleeAttack;
    AiShieldStateData _shieldStateData;
};

// Draws on three abilities, a pursuit, a charge and a sideways move, with one idle between them.
// Its three abilities differ only in their data.
class HelicopterBossAiBrain : public BossAiBrain<HelicopterStatesEnum> {
    using enum HelicopterStatesEnum;

    void Describe(Fields& fields) override {
        BossAiBrain::Describe(fields);
        fields("shortIdleStateData", _shortIdleStateData);
        fields("pursueFromAfarStateData", _pursueFromAfarStateData);
        fields("laserAbilityStateData", _laserAbilityStateData);
        fields("moveAroundSidesStateData", _moveAroundSidesStateData);
        fields("homingMissilesStateData", _homingMissilesStateData);
        fields("fanAbilityStateData", _fanAbilityStateData);
        fields("chargeStateData", _chargeStateData);
    }

    void SetupStates(Entity entity) override {
        Register<AiIdleState>(entity, _shortIdleStateData, IdleShort);
        Register<AiPursueFromDistanceState>(entity, _pursueFromAfarStateData, Pursue);
        Register<AiAbilityState>(entity, _laserAbilityStateData, Laser);
        // The value MiniGun stands for a state of movement, not for an ability state like the
        // other attacks around it.
        Register<AiMoveAroundSidesState>(entity, _moveAroundSidesStateData, MiniGun);
        Register<AiAbilityState>(entity, _homingMissilesStateData, HomingMissiles);
        Register<AiAbilityState>(entity, _fanAbilityStateData, FanAttack);
        Register<AiChargeState>(entity, _chargeStateData, Charge);
        AddMeleeAndShield(entity);
        // Last, for the base works with the states registered above. A value that its sequences
        // use but that was not registered would have no state behind it.
        ComplexAiBrain::SetupStates(entity);
    }

    AiIdleStateData _shortIdleStateData;
    AiPursueFromDistanceStateData _pursueFromAfarStateData;
    UseAbilityStateData _laserAbilityStateData;
    AiMoveAroundSidesStateData _moveAroundSidesStateData;
    UseAbilityStateData _homingMissilesStateData;
    UseAbilityStateData _fanAbilityStateData;
    AiChargeStateData _chargeStateData;
};

// Has the same frame as the helicopter brain, but two pursuits with data of their own, so that its
// sequences can choose between a close and a far one.
class VagrantBossAiBrain : public BossAiBrain<VagrantStatesEnum> {
    using enum VagrantStatesEnum;

    void Describe(Fields& fields) override {
        BossAiBrain::Describe(fields);
        fields("shortIdleStateData", _shortIdleStateData);
        fields("pursueClose", _pursueClose);
        fields("pursueFar", _pursueFar);
        fields("spawnEggAbility", _spawnEggAbility);
        fields("trackingMissilesState", _trackingMissilesState);
        fields("vagrantAttackAbility", _vagrantAttackAbility);
        fields("chargeState", _chargeState);
    }

    void SetupStates(Entity entity) override {
        Register<AiIdleState>(entity, _shortIdleStateData, IdleShort);
        Register<AiPursueFromDistanceState>(entity, _pursueClose, PursueClose);
        Register<AiPursueFromDistanceState>(entity, _pursueFar, PursueFar);
        Register<AiAbilityState>(entity, _spawnEggAbility, Egg);
        // Names differ between data and enum here: the tracking missiles are registered as
        // Airstrike, and the attack ability below as Strike. A change to one side must follow this
        // pairing.
        Register<AiAbilityState>(entity, _trackingMissilesState, Airstrike);
        Register<AiAbilityState>(entity, _vagrantAttackAbility, Strike);
        Register<AiChargeState>(entity, _chargeState, Charge);
        AddMeleeAndShield(entity);
        ComplexAiBrain::SetupStates(entity);
    }

    AiIdleStateData _shortIdleStateData;
    AiPursueFromDistanceStateData _pursueClose;
    AiPursueFromDistanceStateData _pursueFar;
    UseAbilityStateData _spawnEggAbility;
    UseAbilityStateData _trackingMissilesState;
    UseAbilityStateData _vagrantAttackAbility;
    AiChargeStateData _chargeState;
};

// A teleport of the Ophanim: it waits a second, casts, and recovers for as long as it takes to vanish and appear.
struct OphanimTeleportAbilityStateData {
    void Describe(Fields& fields) {
        // All three are required, because ToAbilityState follows both animation references without
        // testing them.
        fields("ability", _ability).Required();
        fields("teleportInAnimation", _teleportInAnimation).Required();
        fields("teleportOutAnimation", _teleportOutAnimation).Required();
    }

    // The state is added to the entity's graph and returned unregistered; the caller gives it its
    // enum value. Calling it twice would make two states.
    AiAbilityState& ToAbilityState(Entity entity) const {
        // The recovery is derived, not tuned: animations of 0.4 and 0.6 seconds give 1 second, so
        // changing either sheet also changes how long the boss is held.
        return AddState<AiAbilityState>(entity, UseAbilityStateData(_ability, 1,
                                                                    _teleportInAnimation->Animation().Duration() +
                                                                        _teleportOutAnimation->Animation().Duration()));
    }

    AssetRef<AbilityData> _ability;
    AssetRef<SheetAnimationSo> _teleportInAnimation;
    AssetRef<SheetAnimationSo> _teleportOutAnimation;
};

// Adds two teleports to the usual abilities, pursuit and charge. Both have the same data type and
// differ in what the content fills in.
class OphanimAiBrain : public BossAiBrain<AiStates> {
    using enum AiStates;

    void Describe(Fields& fields) override {
        BossAiBrain::Describe(fields);
        fields("longIdleState", _longIdleState);
        fields("shortIdleState", _shortIdleState);
        fields("teleportFarState", _teleportFarState);
        fields("teleportNearState", _teleportNearState);
        fields("saintSphereState", _saintSphereState);
        fields("saintVortexState", _saintVortexState);
        fields("saintLaserState", _saintLaserState);
        fields("pursueStateData", _pursueStateData);
        fields("chargeState", _chargeState);
    }

    void SetupStates(Entity entity) override {
        Register<AiIdleState>(entity, _longIdleState, IdleLong);
        Register<AiIdleState>(entity, _shortIdleState, IdleShort);
        // The teleport data builds its own state, so it goes straight to RegisterState; Register
        // would pass the data to the state's constructor, which takes other data.
        RegisterState(_teleportFarState.ToAbilityState(entity), TeleportFar);
        RegisterState(_teleportNearState.ToAbilityState(entity), TeleportNear);
        Register<AiAbilityState>(entity, _saintSphereState, Spheres);
        Register<AiAbilityState>(entity, _saintVortexState, Vortex);
        Register<AiAbilityState>(entity, _saintLaserState, Laser);
        Register<AiPursueFromDistanceState>(entity, _pursueStateData, Pursue);
        Register<AiChargeState>(entity, _chargeState, Charge);
        AddMeleeAndShield(entity);
        ComplexAiBrain::SetupStates(entity);
    }

    AiIdleStateData _longIdleState;
    AiIdleStateData _shortIdleState;
    OphanimTeleportAbilityStateData _teleportFarState;
    OphanimTeleportAbilityStateData _teleportNearState;
    UseAbilityStateData _saintSphereState;
    UseAbilityStateData _saintVortexState;
    UseAbilityStateData _saintLaserState;
    AiPursueFromDistanceStateData _pursueStateData;
    AiChargeStateData _chargeState;
};

// Besides its attacks it prepares for its own death, when it asks for one successor per entry of
// _spawnEnemies. The death handler belongs to this brain object, so the two must live equally
// long.
class ArachnotronBossAiBrain : public BossAiBrain<ArachnotronStatesEnum> {
    using enum ArachnotronStatesEnum;

    void Describe(Fields& fields) override {
        BossAiBrain::Describe(fields);
        fields("shortIdleStateData", _shortIdleStateData);
        fields("longIdleStateData", _longIdleStateData);
        fields("chargeStateData", _chargeStateData);
        fields("soundBombState", _soundBombState);
        fields("soundWaveState", _soundWaveState);
        fields("soundWavePartState", _soundWavePartState);
        fields("soundFlowState", _soundFlowState);
        fields("spikeHitState", _spikeHitState);
        fields("pursueClose", _pursueClose);
        fields("pursueFar", _pursueFar);
        fields("spawnEnemies", _spawnEnemies);
    }

    void SetupStates(Entity entity) override {
        Register<AiIdleState>(entity, _shortIdleStateData, IdleShort);
        Register<AiIdleState>(entity, _longIdleStateData, IdleLong);
        Register<AiChargeState>(entity, _chargeStateData, Charge);
        Register<AiAbilityState>(entity, _soundBombState, SoundBomb);
        Register<AiAbilityState>(entity, _soundWaveState, SoundWave);
        Register<AiAbilityState>(entity, _soundWavePartState, SoundWavePart);
        Register<AiAbilityState>(entity, _soundFlowState, SoundFlow);
        Register<AiAbilityState>(entity, _spikeHitState, SpikeHit);
        Register<AiPursueFromDistanceState>(entity, _pursueClose, PursueClose);
        Register<AiPursueFromDistanceState>(entity, _pursueFar, PursueFar);
        AddMeleeAndShield(entity);
        // Touches components of the entity, not the graph, so it needs no place among the
        // registrations.
        AddSuccessors(entity);
        ComplexAiBrain::SetupStates(entity);
    }

    void AddSuccessors(Entity entity) {
        // Captures the brain itself. This is sound because set-up runs on the copy that the entity
        // keeps for life, not on the shared asset.
        entity.Get<OnDeathCallback>().Add([this](Entity boss) { OnBossDeath(boss); });
        auto& spawn = entity.Get<SpawnOnDeathComponent>();
        // No delay, no spread and a fully transparent splatter, in place of whatever the entity
        // was given before.
        spawn.AnimationTime = 0;
        spawn.SpawnRadius = 0;
        spawn.SplatterColor = Color{0, 0, 0, 0};
        // Cleared first, so that the list holds this brain's enemies alone, one for each entry; an
        // enemy named twice is listed twice.
        spawn.SpawnOnDeathEnemies.clear();
        for (const AssetRef<EnemyData>& enemy : _spawnEnemies)
            spawn.SpawnOnDeathEnemies.push_back({enemy, 1});
        // Starts empty. OnBossDeath reads it at the moment of death, so a callback set at any time
        // before that is the one the successors get.
        spawn.Callback = nullptr;
    }

    // The wave module makes them, in the scenario world's next update.
    void OnBossDeath(Entity boss) const {
        // Copied, as is the position below, because the events are handled later, when the boss
        // and its components may be gone.
        const std::function<void(Entity)> callback = boss.Get<SpawnOnDeathComponent>().Callback;
        const Vec2 corpse = boss.Get<PositionComponent>().Position();
        for (const AssetRef<EnemyData>& enemy : _spawnEnemies) {
            // Each enemy has an event and a random offset of its own, at most one unit from the
            // corpse. With the corpse at (10, 5), an offset of (0.3, -0.4) places it at (10.3,
            // 4.6).
            SpawnEnemyEvent event{
                .EnemyData = enemy, .Count = 1, .SpawnPositions = {corpse + Random::InsideUnitCircle()}};
            // Takes its own copy of the callback, and tests it on each call, since an empty
            // std::function throws when called.
            event.SpawnCallback = [callback](Entity spawned) {
                if (callback) callback(spawned);
            };
            Globals<SpawnEnemyEvent>::PublishDelayed(OfferedTo<const RunWorlds>(boss.World()).ScenarioWorld(),
                                                     std::move(event));
        }
    }

    AiIdleStateData _shortIdleStateData;
    AiIdleStateData _longIdleStateData;
    AiChargeStateData _chargeStateData;
    UseAbilityStateData _soundBombState;
    UseAbilityStateData _soundWaveState;
    UseAbilityStateData _soundWavePartState;
    UseAbilityStateData _soundFlowState;
    UseAbilityStateData _spikeHitState;
    AiPursueFromDistanceStateData _pursueClose;
    AiPursueFromDistanceStateData _pursueFar;
    // Read at set-up and again at death. When it is empty, no event is published.
    std::vector<AssetRef<EnemyData>> _spawnEnemies;
};

// Fights mainly through five summoning states, with two abilities and two idles among them. It has
// no pursuit or charge, and can pass to its zone ability through an any-transition instead of an
// enum value.
class SkeletonBossAiBrain : public BossAiBrain<SkeletonStatesEnum> {
    using enum SkeletonStatesEnum;

    void Describe(Fields& fields) override {
        BossAiBrain::Describe(fields);
        fields("spawnEnemiesState1Data", _spawnEnemiesState1Data);
        fields("spawnEnemiesState2Data", _spawnEnemiesState2Data);
        fields("spawnEnemiesState3Data", _spawnEnemiesState3Data);
        fields("spawnEnemiesState4Data", _spawnEnemiesState4Data);
        fields("spawnEnemiesState5Data", _spawnEnemiesState5Data);
        fields("clockAbilityStateData", _clockAbilityStateData);
        fields("bulletHellAbilityStateData", _bulletHellAbilityStateData);
        fields("longIdleState", _longIdleState);
        fields("shortIdleState", _shortIdleState);
        fields("expandZoneState", _expandZoneState);
    }

    void SetupStates(Entity entity) override {
        // Its arena is where it stands: the endless world must not bring it back when it leaves the world's area.
        entity.Del<RelocateOnExitWorldSpaceTag>();
        // The pairs refer to the members and copy no data, so each state is built from the brain's
        // own field, as in the other brains.
        const std::pair<const AiSpawnEnemiesStateData&, SkeletonStatesEnum> spawns[] = {
            {_spawnEnemiesState1Data, SpawnEnemiesState1},
            {_spawnEnemiesState2Data, SpawnEnemiesState2},
            {_spawnEnemiesState3Data, SpawnEnemiesState3},
            {_spawnEnemiesState4Data, SpawnEnemiesState4},
            {_spawnEnemiesState5Data, SpawnEnemiesState5}};
        for (const auto& [data, state] : spawns)
            Register<AiSpawnEnemiesState>(entity, data, state);
        Register<AiAbilityState>(entity, _clockAbilityStateData, ClockAbilityState);
        Register<AiAbilityState>(entity, _bulletHellAbilityStateData, BulletHellAbilityState);
        Register<AiIdleState>(entity, _longIdleState, LongIdle);
        Register<AiIdleState>(entity, _shortIdleState, ShortIdle);
        AddMeleeAttackState(AddState<AiMeleeAttackState>(entity, _meleeAttack), entity);
        // Has no enum value, so the sequences cannot name it. It is registered ahead of the
        // shield; within one state the first transition that holds is taken, so the order of these
        // two calls can matter.
        RegisterAbilityAnyTransition(AddState<AiAbilityState>(entity, _expandZoneState));
        RegisterShieldStateAnyTransition(AddState<AiShieldState>(entity, _shieldStateData));
        ComplexAiBrain::SetupStates(entity);
    }

    AiSpawnEnemiesStateData _spawnEnemiesState1Data, _spawnEnemiesState2Data, _spawnEnemiesState3Data,
        _spawnEnemiesState4Data, _spawnEnemiesState5Data;
    UseAbilityStateData _clockAbilityStateData;
    UseAbilityStateData _bulletHellAbilityStateData;
    AiIdleStateData _longIdleState;
    AiIdleStateData _shortIdleState;
    UseAbilityStateData _expandZoneState;
};

} // namespace

// The brains sit in an unnamed namespace, so other sources reach them through this registration
// and not by class. A new boss brain has to be added to the list.
void RegisterBossBrainTypes() {
    Types::Add<HelicopterBossAiBrain, VagrantBossAiBrain, OphanimAiBrain, ArachnotronBossAiBrain,
               SkeletonBossAiBrain>();
}

} // namespace dravelund
