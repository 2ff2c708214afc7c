#pragma once

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/instance_counter.h"
#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "scenario/stage_events/stage_event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dravelund {

class AirstrikeProjectileData;
class BaseNotificationData;
class CameraController;
class CameraShakingConfig;
class FallingObjectWeaponLogic;
class HurricaneWeaponLogic;
class MapData;

// Sweeps of missiles across the view, each announced by a mark on the ground where it will land. The patterns run on
// by themselves, after the event has stopped too.
class AirstrikeEvent : public BaseStageEvent {
public:
    using ShootAction = std::function<void(Vec2)>;

    enum class DirectionEnum { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    class ISpawnPattern {
    public:
        virtual ~ISpawnPattern() = default;
        virtual Routine SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const = 0;
    };

    // Lines of missiles across the view, from one edge to the other, level with where the hero was.
    class OrientationBasedSpawn : public ISpawnPattern {
    public:
        void Describe(Fields& fields);
        Routine SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const override;
        // Across one line, about the hero and before the scatter.
        std::vector<Vec2> Slots(float width, float height) const;

    private:
        // The camera's view of the world, read once as a sweep begins.
        static float _spaceWidth(const CameraController& camera);
        static float _spaceHeight(const CameraController& camera);

        DirectionEnum _spawnDirection = DirectionEnum::LeftToRight;
        int _projectilesCount = 10;
        float _delayBetweenLines = 1;
        float _spaceBetweenLines = 1;
    };

    // Missiles round the hero, one after another.
    class RandomBasedSpawn : public ISpawnPattern {
    public:
        void Describe(Fields& fields);
        Routine SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const override;

    private:
        int _spawnAmount = 0;
        float _delayBetweenShots = 0.1f;
        float _spread = 5;
    };

    class SpawnPattern {
    public:
        // The kinds that a pattern can name, in the order that an editor offers them.
        static std::vector<std::string> GetSpawnTypes() { return {"OrientationBasedSpawn", "RandomBasedSpawn"}; }

        void Describe(Fields& fields);
        bool IsOrientationBased() const { return _spawnType == "OrientationBasedSpawn"; }
        bool IsRandomBased() const { return _spawnType == "RandomBasedSpawn"; }
        Routine SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const;

    private:
        std::string _spawnType = "OrientationBasedSpawn";
        OrientationBasedSpawn _orientationBasedSpawn;
        RandomBasedSpawn _randomBasedSpawn;
    };

    void Describe(Fields& fields) override;
    void StartEvent() override;

private:
    Routine IterateOverPatterns();
    void ShootAt(Vec2 position);
    Routine WarnAndShoot(Vec2 position);
    void ShootProjectileAt(Vec2 position) const;

    std::vector<SpawnPattern> _patterns;
    float _delayBetweenPatterns = 5;
    AssetRef<AirstrikeProjectileData> _airstrikeProjectile;
    float _cautionEffectDuration = 2;
    float _cautionEffectDelay = 2;
    float _cautionEffectScale = 1;
    AssetRef<BaseNotificationData> _notification;
    Entity _abilityUser;
};

// The shape of an event that keeps a few hazards alive round the hero: one more at each tick of its rate, while fewer
// than its count are alive. The hazards outlive the event and end by themselves.
class CappedHazardEvent : public BaseStageEvent {
protected:
    using SpawnAction = std::function<Entity(Entity owner, Vec2 heroPosition)>;

    // Gives the counter a fresh count. The first spawn comes one interval after the start.
    void StartSpawning(float rate, std::shared_ptr<InstanceCounter>& counter);
    // A tick is spent even when the hero or the owner is dead and nothing comes.
    void UpdateSpawning(int cap, const std::shared_ptr<InstanceCounter>& counter, const SpawnAction& spawn);
    void StopSpawning();

private:
    RateComponent _spawnRateComponent;
    Entity _eventEntity;
};

// Objects fall around the hero at a steady rate, no more of them alive at once than its count.
class FallingObjectsEvent : public CappedHazardEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override { StopSpawning(); }

private:
    int _projectileCount = 1;
    float _minSpawnRate = 1; // Seconds between spawns.
    float _spawnRadius = 0;
    AssetRef<FallingObjectWeaponLogic> _fallingObjectWeaponLogic;

    // Shared with the destroy callbacks of the objects, which may outlive the event.
    std::shared_ptr<InstanceCounter> _fallingObjectCounter = std::make_shared<InstanceCounter>();
};

// Hurricanes rise in the open round the hero and each heads for where the hero stood as it rose, no more of them alive
// at once than its count.
class HurricaneEvent : public CappedHazardEvent {
public:
    static constexpr float SpawnSpread = 15;

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override { StopSpawning(); }

    // From the spawn point to the hero, of length one; none when the two coincide.
    static Vec2 DirectionTo(Vec2 heroPosition, Vec2 spawn);

private:
    int _projectileCount = 1;
    float _minSpawnRate = 1; // Seconds between spawns.
    AssetRef<HurricaneWeaponLogic> _hurricaneWeaponLogic;
    AssetRef<BaseNotificationData> _notification;

    std::shared_ptr<InstanceCounter> _hurricaneCounter = std::make_shared<InstanceCounter>();
};

// Puts another map under the hero, with a shake of the camera.
class ChangeMapEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;

private:
    Routine ChangeMap();

    AssetRef<MapData> _newMap;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
};

} // namespace dravelund
