/*
 * Turns wave parts into enemies. In each update of a wave's window a part's `Step` gets a
 * `WaveMoment`, which supplies the clock, the multiplier, the count of the living and the
 * positions. Periodic parts publish requests to the scenario's world, whereas bursts create their
 * enemies directly. Progress is kept in the parts themselves, so `Reset` has to come before a
 * stage uses them; for random parts it also draws the enemy.
 */
#include "scenario/waves/wave_parts.h"

#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/run_events.h"

namespace dravelund {
namespace {

constexpr float MarginBeyondScreen = 1;
constexpr float SpawnBandWidth = 1.5f;
constexpr float GroupSpread = 1.5f;

} // namespace

// Clockwise draws all use the moment's one side, so what a part brings in one update comes from
// the same direction.
Vec2 WaveMoment::DrawPosition(WaveSpawnLogic logic) const {
    const CameraController& camera = *Camera;
    return logic == WaveSpawnLogic::Clockwise
               ? camera.GetRandomPositionOutsideOfScreenViewBySide(Side, MarginBeyondScreen, SpawnBandWidth)
               : camera.GetRandomPositionOutsideOfScreenView(MarginBeyondScreen, SpawnBandWidth);
}

// Restarts the rate only when it was due. A multiplier of 2 passes a factor of 0.5, so larger
// waves also come sooner.
bool WaveMoment::TryInvoke(RateComponent& rate) const {
    if (!rate.CanInvoke(Now)) return false;
    rate.Reset(Now, 1 / SpawnMultiplier);
    return true;
}

void BaseWavePart::Describe(Fields& fields) {
    DescribeEnemy(fields);
    fields("maxHealthModifier", MaxHealthModifier);
    fields("forceModifier", ForceModifier);
    fields("speedModifier", SpeedModifier);
    fields("waveSpawnLogic", WaveSpawnLogic);
    fields("rate", RateComponent.Rate).AtLeast(0);
}

void BaseWavePart::DescribeEnemy(Fields& fields) {
    fields("enemyData", EnemyData).Required();
}

void BaseWavePart::Initialize(AssetRef<dravelund::EnemyData> enemyData, dravelund::WaveSpawnLogic waveSpawnLogic) {
    EnemyData = enemyData;
    WaveSpawnLogic = waveSpawnLogic;
}

float BaseWavePart::EnemyHealth() const {
    return EnemyData ? static_cast<float>(EnemyData->MaxHealth()) : 0;
}

void PeriodicWavePart::Describe(Fields& fields) {
    BaseWavePart::Describe(fields);
    fields("targetCount", TargetCount).AtLeast(1);
    fields("spawnAmount", SpawnAmount).AtLeast(0);
    fields("respawnRate", RespawnRateComponent.Rate).AtLeast(0);
    fields("maxRespawnAmount", MaxRespawnAmount).AtLeast(0);
    fields("respawnLogic", RespawnLogic);
}

void PeriodicWavePart::Reset() {
    BaseWavePart::Reset();
    RespawnRateComponent.NextInvokeTime = 0;
    SpawnedAlready = 0;
}

void PeriodicWavePart::Step(const WaveMoment& moment) {
    const float target = moment.SpawnMultiplier * TargetCount;
    float alive = moment.Alive->CountOf(*EnemyData);
    // Leaving before the rates are tried keeps a full field from using up a turn: once enemies
    // die, a rate already due fires at once.
    if (target <= alive) return;

    if (moment.TryInvoke(RateComponent)) {
        const int spawned =
            Request(std::min(moment.SpawnMultiplier * SpawnAmount, target - alive), WaveSpawnLogic, moment);
        SpawnedAlready += spawned;
        // Counts the new requests as living, so that the refill below does not ask for the same
        // places again.
        alive += spawned;
    }

    // The order matters: with refills switched off, the second rate is never restarted.
    if (RespawnRateComponent.Rate == 0 || MaxRespawnAmount == 0 || !moment.TryInvoke(RespawnRateComponent)) return;
    // Refills replace losses only. With 3 spawned, a target of 10 and 1 alive, the cap is 3, so at
    // most 2 are asked for, even if `MaxRespawnAmount` is 5.
    const float cap = std::min<float>(SpawnedAlready, std::ceil(target));
    Request(std::min(moment.SpawnMultiplier * MaxRespawnAmount, cap - alive), RespawnLogic, moment);
}

// Fractions round up: a `most` of 1.5 makes 2 requests, while 0 or less makes none. That is why
// the refill cap takes the target's ceiling.
int PeriodicWavePart::Request(float most, dravelund::WaveSpawnLogic logic, const WaveMoment& moment) const {
    int count = 0;
    for (; count < most; ++count)
        Globals<SpawnEnemyEvent>::Publish(*moment.Scenario, {.EnemyData = EnemyData,
                                                             .Count = 1,
                                                             .SpawnPositions = {moment.DrawPosition(logic)},
                                                             .MaxHealthModifier = MaxHealthModifier,
                                                             .ForceModifier = ForceModifier,
                                                             .SpeedModifier = SpeedModifier});
    return count;
}

void BurstWavePart::Describe(Fields& fields) {
    BaseWavePart::Describe(fields);
    fields("burstsCount", BurstsCount).AtLeast(1);
    fields("spawnCount", SpawnCount).AtLeast(1);
    fields("spawnInGroup", SpawnInGroup);
}

void BurstWavePart::Reset() {
    BaseWavePart::Reset();
    AlreadySpawnedWavesCount = 0;
}

void BurstWavePart::Step(const WaveMoment& moment) {
    // The count is tested first, so a finished part leaves its rate alone.
    if (AlreadySpawnedWavesCount >= BurstsCount || !moment.TryInvoke(RateComponent)) return;
    // The burst is spent even if the scaled count below comes to 0.
    ++AlreadySpawnedWavesCount;

    // One centre serves the whole group; without grouping it goes unused, and each enemy draws its
    // own position.
    const Vec2 groupCenter = SpawnInGroup ? moment.DrawPosition(WaveSpawnLogic) : Vec2();
    for (int left = ToInt(moment.SpawnMultiplier * SpawnCount); left > 0; --left) {
        const Vec2 position =
            SpawnInGroup ? RandomOffset(groupCenter, GroupSpread) : moment.DrawPosition(WaveSpawnLogic);
        const Entity enemy = MonoFactory::CreateEnemy(*EnemyData, position);
        // No request carries the modifiers here, so they are applied to the new entity by hand.
        MaxHealthModifier.Apply(enemy);
        ForceModifier.Apply(enemy);
        SpeedModifier.Apply(enemy);
    }
}

template <class Part>
void RandomWavePart<Part>::Reset() {
    Part::Reset();
    // `Step` dereferences the enemy, so a random part needs this draw before its first step.
    this->EnemyData = SampleOne(EnemiesContainer->Enemies());
}

template <class Part>
WaveType RandomWavePart<Part>::GetWaveType() const {
    return std::is_base_of_v<PeriodicWavePart, Part> ? WaveType::RandomPeriodicWave : WaveType::RandomBurstWave;
}

// Takes the place of the `enemyData` field, because `Reset` overwrites the enemy anyway.
template <class Part>
void RandomWavePart<Part>::DescribeEnemy(Fields& fields) {
    fields("enemiesContainer", EnemiesContainer).Required();
}

// The template's bodies are in this file and the header declares these instantiations extern, so
// another kind of `Part` needs its own line here to link.
template class RandomWavePart<PeriodicWavePart>;
template class RandomWavePart<BurstWavePart>;

} // namespace dravelund
