#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/camera/camera_controller.h"

namespace dravelund {

class CharacterCounter;
class EnemiesContainer;
class EnemyData;

// Where beyond the screen's edge enemies appear: on any side, or on the one whose turn it is.
enum class WaveSpawnLogic { Random, Clockwise };

enum class WaveType { PeriodicWave, BurstWave, RandomPeriodicWave, RandomBurstWave };

// What the wave parts of one update go by.
struct WaveMoment {
    Vec2 DrawPosition(WaveSpawnLogic logic) const;
    // Whether the rate's time has come, in which case it starts again.
    bool TryInvoke(RateComponent& rate) const;

    float Now = 0;             // On the scenario's clock.
    float SpawnMultiplier = 1; // Scales both how many come and how often.
    CameraController::ScreenSide Side = CameraController::ScreenSide::Top;

    // From the waves' system, for the whole stage.
    const CameraController* Camera = nullptr;
    const CharacterCounter* Alive = nullptr;
    EcsWorld* Scenario = nullptr; // Where the requests for enemies go.
};

// One kind of enemy and the pattern in which it comes. Unlike other assets, a part counts its own progress.
class BaseWavePart : public Asset {
public:
    void Describe(Fields& fields) override;

    // For whoever writes wave plans: nothing in a run asks these but `Reset`. The healths are 0 while there is no
    // enemy.
    virtual WaveType GetWaveType() const = 0;
    virtual float HealthPerSecond() const = 0;
    virtual float MaxTotalHealth() const = 0;
    // Before a stage uses it.
    virtual void Reset() { RateComponent.NextInvokeTime = 0; }
    // Whether it names what it brings.
    virtual bool Validation() const { return static_cast<bool>(EnemyData); }
    // In each update of its wave's window. It needs an enemy.
    virtual void Step(const WaveMoment& moment) = 0;
    void Initialize(AssetRef<dravelund::EnemyData> enemyData, dravelund::WaveSpawnLogic waveSpawnLogic);

    AssetRef<dravelund::EnemyData> EnemyData;
    // Applied to every enemy that it spawns.
    dravelund::MaxHealthModifier MaxHealthModifier;
    GenericStatModifier<ForceComponent> ForceModifier;
    GenericStatModifier<SpeedComponent> SpeedModifier;
    dravelund::WaveSpawnLogic WaveSpawnLogic = dravelund::WaveSpawnLogic::Random;
    dravelund::RateComponent RateComponent;

protected:
    // Lists the field that says which enemy it brings.
    virtual void DescribeEnemy(Fields& fields);
    // Of one enemy, 0 without one.
    float EnemyHealth() const;
};

// Builds up to a number of living enemies of its kind, whoever spawned them, and refills losses at a second rate.
class PeriodicWavePart : public BaseWavePart {
public:
    void Describe(Fields& fields) override;
    WaveType GetWaveType() const override { return WaveType::PeriodicWave; }
    float HealthPerSecond() const override { return EnemyData ? SpawnAmount * EnemyHealth() / RateComponent.Rate : 0; }
    float MaxTotalHealth() const override { return TargetCount * EnemyHealth(); }
    void Reset() override;
    void Step(const WaveMoment& moment) override;

    int TargetCount = 1;
    int SpawnAmount = 1;
    dravelund::RateComponent RespawnRateComponent; // No refills at a rate of 0.
    int MaxRespawnAmount = 0;
    int SpawnedAlready = 0; // Refills aside, which never bring the living above it.
    dravelund::WaveSpawnLogic RespawnLogic = dravelund::WaveSpawnLogic::Random;

private:
    // Asks for enemies one by one, as long as fewer than `most` were asked for. Returns how many that made.
    int Request(float most, dravelund::WaveSpawnLogic logic, const WaveMoment& moment) const;
};

// A fixed number of bursts, the first as its wave begins. They are made on the spot, with no SpawnEnemyEvent.
class BurstWavePart : public BaseWavePart {
public:
    void Describe(Fields& fields) override;
    WaveType GetWaveType() const override { return WaveType::BurstWave; }
    float HealthPerSecond() const override { return EnemyData ? MaxTotalHealth() / RateComponent.Rate : 0; }
    float MaxTotalHealth() const override { return BurstsCount * SpawnCount * EnemyHealth(); }
    void Reset() override;
    void Step(const WaveMoment& moment) override;

    int BurstsCount = 1;
    int SpawnCount = 1;
    bool SpawnInGroup = false;
    int AlreadySpawnedWavesCount = 0;
};

// A part whose enemy is drawn anew for each stage.
template <class Part>
class RandomWavePart : public Part {
public:
    WaveType GetWaveType() const override;
    void Reset() override;
    bool Validation() const override { return static_cast<bool>(EnemiesContainer); }

    AssetRef<dravelund::EnemiesContainer> EnemiesContainer;

private:
    void DescribeEnemy(Fields& fields) override;
};

extern template class RandomWavePart<PeriodicWavePart>;
extern template class RandomWavePart<BurstWavePart>;

class RandomPeriodicWavePart : public RandomWavePart<PeriodicWavePart> {};
class RandomBurstWavePart : public RandomWavePart<BurstWavePart> {};

} // namespace dravelund
