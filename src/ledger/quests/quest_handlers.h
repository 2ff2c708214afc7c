#pragma once

#include "core/ecs/base_entity_component.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/template.h"
#include "ledger/quests/quest_component.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

class ColliderPack;
class EnemyData;
class EnemySpawner;
class FlameSkullController;
class KillTargetsQuestData;
class TriggerRectEntityComponent;
class GameEntity;
class HotZoneQuestData;
class QuestData;
class HotZoneEnemyData;
namespace engine {
class SpriteRenderer;
}

// The scene component of a quest chunk's object that plays one kind of quest. Its object's `GameEntity` lives in the
// scenario world; what the hero meets lives in the game world.
class BaseQuestHandlerEntityComponent : public BaseEntityComponent {
public:
    void SetupEntity(Entity entity) override;
    // A quest whose object goes (a hidden chunk, another map) stops with it, and pays nothing.
    void OnDestroyEntity() override;

    Event<> QuestActivatedEvent;

protected:
    virtual dravelund::QuestData& _questData() const = 0;
    virtual void HandleQuestStart() {}
    virtual void HandleQuestStop() {}

    void ActivateQuest();
    void CompleteQuest();
    bool QuestAlive() const { return _questEntity.IsAlive(); }
    Vec2 QuestPosition() const;
    bool IsRunHero(Entity other) const;

    Entity _questEntity;
    // From the quest's start.
    QuestRunComponent _run;
};

// A quest that arms a rectangle: the hero walks in, and half a second later the targets come; the quest is won when
// the last of them is gone, however it went.
class RectTriggerQuestHandler : public BaseQuestHandlerEntityComponent {
public:
    static constexpr float SpawnDelay = 0.5f; // Seconds of engine time.

    void Describe(Fields& fields) override;

    AuthoredEvent QuestStartedEvent;

protected:
    virtual void SpawnTargets() = 0;
    // Counts a target, and completes the quest once it goes.
    void TrackTarget(Entity target);

    int _targetsAlive = 0;

private:
    void HandleQuestStart() override;
    void HandleQuestStop() override;
    void HandleHeroEnterTrigger();
    void HandleTargetDeath();
    Routine SpawnAfterDelay();

    Ref<TriggerRectEntityComponent> _rectTrigger;
    Entity _triggerEntity;
    Owner _triggerCallback;
};

// Outlast a pack of flame skulls.
class FlameSkullQuest : public RectTriggerQuestHandler {
public:
    void Describe(Fields& fields) override;

private:
    dravelund::QuestData& _questData() const override { return *_quest; }
    void SpawnTargets() override;
    Routine TrackWhenBound(Ref<FlameSkullController> skull);

    AssetRef<QuestData> _quest;
    Template<FlameSkullController> _flameSkull;
    int _skullsCount = 1;
};

// Kill a group of one kind of enemy, each with an arrow over it.
class KillEnemyQuestHandlerEntityComponent : public RectTriggerQuestHandler {
public:
    void Describe(Fields& fields) override;

private:
    dravelund::QuestData& _questData() const override;
    void SpawnTargets() override;

    AssetRef<KillTargetsQuestData> _killTargetsQuestData;
    Ref<EnemySpawner> _enemySpawnComponent;
};

struct HotZoneSpawnedEnemyData {
    const dravelund::HotZoneEnemyData* HotZoneEnemyData = nullptr;
    int Count = 0; // Asked for and not yet dead.
};

// Hold a circle for a time while enemies keep coming. Leaving it during the capture fails the quest.
class HotZoneHandlerEntityComponent : public BaseQuestHandlerEntityComponent {
public:
    static constexpr float PortalLifetime = 1.5f;
    static constexpr float SpawnEnemyDelay = 0.64f;
    static constexpr float ScaleDuration = 0.8f;
    // The properties of the disc's material.
    static constexpr std::string_view Fill = "_Fill", Alpha = "_Alpha", MainColor = "_MainColor",
                                      BorderColor = "_BorderColor";

    void Describe(Fields& fields) override;

    Event<> QuestStartedEvent;
    Event<float> QuestNormalizedProgressEvent;
    Event<> QuestCompleteEvent;
    Event<> QuestFailedEvent;

    bool Capturing() const { return _capture.IsRunning(); }

private:
    dravelund::QuestData& _questData() const override;
    void HandleQuestStart() override;
    void HandleQuestStop() override;

    void OnZoneTriggered(Entity self, Entity other);
    void OnZoneExit(Entity self, Entity other);
    Routine Capture();
    Routine GrowAndFade(float from, float to, float alphaFrom, float alphaTo);
    Routine Fail();
    void SpawnEnemies();
    void SpawnEnemy(AssetRef<EnemyData> enemyData, Vec2 position, std::function<void()> deathCallback) const;
    void SetZoneRadius(float radius) const;
    void SetViewRadius(float radius) const;
    void SetProgress(float progress);
    void SetAlpha(float value) const;
    void ShowZone(bool shown) const;
    void DestroyTriggerZone();

    AssetRef<HotZoneQuestData> _hotZoneQuestData;
    Color _failedColor{0.6f, 0.1f, 0.1f, 1};
    Ref<Transform> _zoneTransform;
    Ref<engine::SpriteRenderer> _progressRenderer;
    Ref<ColliderPack> _triggerZone;

    Entity _triggerZoneEntity;
    RoutineHandle _capture;
    std::vector<std::shared_ptr<HotZoneSpawnedEnemyData>> _enemiesData;
};

// Brings its quest object to life as soon as it is made.
class QuestSpawnTimer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    float _time = 0; // Not waited for.
    Ref<GameEntity> _questEntity;
};

} // namespace dravelund
