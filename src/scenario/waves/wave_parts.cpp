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

Vec2 WaveMoment::DrawPosition(WaveSpawnLogic logic) const {
    const CameraController& camera = *Camera;
    return logic == WaveSpawnLogic::Clockwise
               ? camera.GetRandomPositionOutsideOfScreenViewBySide(Side, MarginBeyondScreen, SpawnBandWidth)
               : camera.GetRandomPositionOutsideOfScreenView(MarginBeyondScreen, SpawnBandWidth);
}

bool WaveMoment::TryInvoke(RateComponent& rate) const {
    if (!rate.CanInvoke(Now)) return false;
    rate.Reset(Now, 1 / SpawnMultiplier);
    return true;
}

void BaseWavePart::Describe(Fields& fields) {
    DescribeEnemy(fields);
    fields("maxHealthModifier", _maxHealthModifier);
    fields("forceModifier", _forceModifier);
    fields("speedModifier", _speedModifier);
    fields("waveSpawnLogic", _waveSpawnLogic);
    fields("rate", _rateComponent.Rate).AtLeast(0);
}

void BaseWavePart::DescribeEnemy(Fields& fields) {
    fields("enemyData", EnemyData).Required();
}

void BaseWavePart::Initialize(AssetRef<dravelund::EnemyData> enemyData, WaveSpawnLogic waveSpawnLogic) {
    EnemyData = enemyData;
    _waveSpawnLogic = waveSpawnLogic;
}

float BaseWavePart::EnemyHealth() const {
    return EnemyData ? static_cast<float>(EnemyData->MaxHealth) : 0;
}

void PeriodicWavePart::Describe(Fields& fields) {
    BaseWavePart::Describe(fields);
    fields("targetCount", _targetCount).AtLeast(1);
    fields("spawnAmount", _spawnAmount).AtLeast(0);
    fields("respawnRate", _respawnRateComponent.Rate).AtLeast(0);
    fields("maxRespawnAmount", _maxRespawnAmount).AtLeast(0);
    fields("respawnLogic", _respawnLogic);
}

void PeriodicWavePart::Reset() {
    BaseWavePart::Reset();
    _respawnRateComponent.NextInvokeTime = 0;
    _spawnedAlready = 0;
}

void PeriodicWavePart::Step(const WaveMoment& moment) {
    const float target = moment.SpawnMultiplier * _targetCount;
    float alive = moment.Alive->CountOf(*EnemyData);
    if (target <= alive) return;

    if (moment.TryInvoke(_rateComponent)) {
        const int spawned =
            Request(std::min(moment.SpawnMultiplier * _spawnAmount, target - alive), _waveSpawnLogic, moment);
        _spawnedAlready += spawned;
        alive += spawned;
    }

    if (_respawnRateComponent.Rate == 0 || _maxRespawnAmount == 0 || !moment.TryInvoke(_respawnRateComponent)) return;
    const float cap = std::min<float>(_spawnedAlready, std::ceil(target));
    Request(std::min(moment.SpawnMultiplier * _maxRespawnAmount, cap - alive), _respawnLogic, moment);
}

int PeriodicWavePart::Request(float most, WaveSpawnLogic logic, const WaveMoment& moment) const {
    int count = 0;
    for (; count < most; ++count)
        Globals<SpawnEnemyEvent>::Publish(*moment.Scenario, {.EnemyData = EnemyData,
                                                             .Count = 1,
                                                             .SpawnPositions = {moment.DrawPosition(logic)},
                                                             .MaxHealthModifier = _maxHealthModifier,
                                                             .ForceModifier = _forceModifier,
                                                             .SpeedModifier = _speedModifier});
    return count;
}

void BurstWavePart::Describe(Fields& fields) {
    BaseWavePart::Describe(fields);
    fields("burstsCount", _burstsCount).AtLeast(1);
    fields("spawnCount", _spawnCount).AtLeast(1);
    fields("spawnInGroup", _spawnInGroup);
}

void BurstWavePart::Reset() {
    BaseWavePart::Reset();
    _alreadySpawnedWavesCount = 0;
}

void BurstWavePart::Step(const WaveMoment& moment) {
    if (_alreadySpawnedWavesCount >= _burstsCount || !moment.TryInvoke(_rateComponent)) return;
    ++_alreadySpawnedWavesCount;

    const Vec2 groupCenter = _spawnInGroup ? moment.DrawPosition(_waveSpawnLogic) : Vec2();
    for (int left = ToInt(moment.SpawnMultiplier * _spawnCount); left > 0; --left) {
        const Vec2 position =
            _spawnInGroup ? RandomOffset(groupCenter, GroupSpread) : moment.DrawPosition(_waveSpawnLogic);
        const Entity enemy = MonoFactory::CreateEnemy(*EnemyData, position);
        _maxHealthModifier.Apply(enemy);
        _forceModifier.Apply(enemy);
        _speedModifier.Apply(enemy);
    }
}

template <class Part>
void RandomWavePart<Part>::Reset() {
    Part::Reset();
    this->EnemyData = SampleOne(_enemiesContainer->Enemies);
}

template <class Part>
WaveType RandomWavePart<Part>::GetWaveType() const {
    return std::is_base_of_v<PeriodicWavePart, Part> ? WaveType::RandomPeriodicWave : WaveType::RandomBurstWave;
}

template <class Part>
void RandomWavePart<Part>::DescribeEnemy(Fields& fields) {
    fields("enemiesContainer", _enemiesContainer).Required();
}

template class RandomWavePart<PeriodicWavePart>;
template class RandomWavePart<BurstWavePart>;

} // namespace dravelund
