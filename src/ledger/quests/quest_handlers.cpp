/*
 * Runs quests from the setup of their entity to their end. The base handler puts start and stop
 * callbacks on the entity and reports activation and completion by adding components to it. The
 * trigger quests wait for the hero at a rectangle, spawn their targets after a delay and complete
 * when the last is gone; the hot zone runs a capture routine that the hero ends by leaving. The
 * start callback has to come first, as it fills _run, which later steps read. Entity and scene
 * component may end in either order, so callbacks test the component's lifetime and methods test
 * the entity.
 */
#include "ledger/quests/quest_handlers.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/game_entity.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/scene_actors.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/triggers/rect_triggers.h"
#include "gameplay/combat/world/quest_component.h"
#include "kit/vfx/vfx_events.h"
#include "kit/view/view_components.h"
#include "ledger/quests/quest_component.h"
#include "ledger/quests/quest_data.h"
#include "ledger/quests/quest_module.h"
#include "ledger/quests/quest_restriction.h"

#include <algorithm>

namespace dravelund {
namespace {

constexpr float GrowthSeconds = 1;
constexpr float MinimalDirection = 0.00001f;

// Only the scenario entity bears it, and it stands in the quest's world.
bool QuestsRestricted(Entity quest) {
    return !Filter<RestrictQuestsSpawnTag>(quest.World()).IsEmpty();
}

Vec2 RandomDirection() {
    const Vec2 point = Random::InsideUnitCircle();
    // A point this close to the centre has no usable direction, and normalizing it would divide by
    // almost nothing. The zero vector puts an enemy at the centre of the zone.
    return Length(point) <= MinimalDirection ? Vec2{0} : Normalized(point);
}

} // namespace

void BaseQuestHandlerEntityComponent::SetupEntity(Entity entity) {
    _questEntity = entity;
    // A restricted run leaves the entity without callbacks and without a start event, so
    // HandleQuestStart is never reached through it.
    if (QuestsRestricted(entity)) return;
    QuestComponent quest;
    quest.QuestData = &_questData();
    // The callbacks are stored on the entity and may be called after this component has ended, so
    // the lifetime is tested before any member is touched. The run is copied before
    // HandleQuestStart, which already uses its worlds.
    quest.AddStartQuestCallback([this, life = GetLifetime()] {
        if (!life) return;
        if (const auto* run = _questEntity.TryGet<QuestRunComponent>()) _run = *run;
        HandleQuestStart();
    });
    quest.AddStopQuestCallback([this, life = GetLifetime()] {
        if (life) HandleQuestStop();
    });
    // The quest goes on before the start event, so that whoever answers the event finds the
    // callbacks.
    entity.Set(std::move(quest));
    entity.Get<StartQuestEvent>();
}

void BaseQuestHandlerEntityComponent::OnDestroyEntity() {
    BaseEntityComponent::OnDestroyEntity();
    if (!QuestAlive()) return;
    // Stops a copy, because the callbacks may change the entity and with it the component they are
    // stored in. For the same reason the entity is tested again before it is destroyed.
    if (const auto* quest = _questEntity.TryGet<QuestComponent>()) QuestComponent(*quest).StopQuest();
    if (_questEntity.IsAlive()) _questEntity.Destroy();
}

void BaseQuestHandlerEntityComponent::ActivateQuest() {
    if (!QuestAlive()) return;
    _questEntity.Get<ActivateQuestEvent>();
    QuestActivatedEvent.Raise();
}

// Only marks the entity; no reward is paid here. Once the quest's entity is gone the call does
// nothing, so late deaths of targets do no harm.
void BaseQuestHandlerEntityComponent::CompleteQuest() {
    if (QuestAlive()) _questEntity.Get<CompleteQuestEvent>();
}

Vec2 BaseQuestHandlerEntityComponent::QuestPosition() const {
    return GetTransform().Position2D();
}

bool BaseQuestHandlerEntityComponent::IsRunHero(Entity other) const {
    // Before the start callback has filled the run, nobody counts as its hero.
    return _run.Worlds && other == _run.Worlds->Hero();
}

void RectTriggerQuestHandler::Describe(Fields& fields) {
    fields("questStartedEvent", QuestStartedEvent);
    fields("rectTrigger", _rectTrigger).Required();
}

void RectTriggerQuestHandler::HandleQuestStart() {
    _triggerEntity =
        _rectTrigger->GetTriggerRect(_run.Worlds->GameWorld(), &_triggerCallback, [this] { HandleHeroEnterTrigger(); });
}

void RectTriggerQuestHandler::HandleHeroEnterTrigger() {
    QuestStartedEvent.Raise();
    // Ends the subscription at the first entry, so that walking in again does not spawn a second
    // group.
    _triggerCallback.Reset();
    if (_triggerEntity.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(_triggerEntity);
    StartRoutine(SpawnAfterDelay());
}

Routine RectTriggerQuestHandler::SpawnAfterDelay() {
    co_await WaitForSeconds(SpawnDelay);
    // The targets come first, so that listeners of the activation find them already spawned.
    SpawnTargets();
    ActivateQuest();
}

void RectTriggerQuestHandler::TrackTarget(Entity target) {
    // Counts the end of the entity, whatever caused it, and not only a kill by the hero.
    target.Get<OnDestroyCallback>().AddCallback(this, [this] { HandleTargetDeath(); });
    ++_targetsAlive;
}

void RectTriggerQuestHandler::HandleTargetDeath() {
    if (--_targetsAlive <= 0) CompleteQuest();
}

void RectTriggerQuestHandler::HandleQuestStop() {
    // After the hero's entry the trigger may already be gone, and then there is nothing to take
    // down. Targets already spawned are left alone.
    if (_triggerEntity.IsDead()) return;
    _triggerCallback.Reset();
    Globals<DestroyEntityEvent>::PublishDelayed(_triggerEntity);
}

void FlameSkullQuest::Describe(Fields& fields) {
    RectTriggerQuestHandler::Describe(fields);
    fields("quest", _quest).Required();
    fields("flameSkull", _flameSkull).Required();
    fields("skullsCount", _skullsCount).AtLeast(0);
}

void FlameSkullQuest::SpawnTargets() {
    const Vec3 at{QuestPosition(), 0};
    for (int skull = 0; skull < _skullsCount; ++skull) {
        // Counted before the skull has an entity. Otherwise, with three skulls and only one bound,
        // the death of that one would bring the count to zero and complete the quest.
        ++_targetsAlive;
        StartRoutine(TrackWhenBound(
            _run.Instantiator->Instantiate(Ref<FlameSkullController>(_flameSkull), at, Quat{1, 0, 0, 0})));
    }
}

// A skull's entity comes a frame after its object; until then it counts, and a skull that never gets one never goes.
Routine FlameSkullQuest::TrackWhenBound(Ref<FlameSkullController> skull) {
    co_await WaitUntil([skull] { return !skull || skull->Entity().IsAlive(); });
    if (!skull) co_return;
    // Swaps the advance count for the one TrackTarget adds: three goes to two and back to three,
    // with no wait between, so the zero check cannot run halfway.
    --_targetsAlive;
    TrackTarget(skull->Entity());
}

void KillEnemyQuestHandlerEntityComponent::Describe(Fields& fields) {
    RectTriggerQuestHandler::Describe(fields);
    fields("killTargetsQuestData", _killTargetsQuestData).Required();
    fields("enemySpawnComponent", _enemySpawnComponent).Required();
}

QuestData& KillEnemyQuestHandlerEntityComponent::_questData() const {
    return *_killTargetsQuestData;
}

void KillEnemyQuestHandlerEntityComponent::SpawnTargets() {
    const KillTargetsQuestData& quest = *_killTargetsQuestData;
    // Drawn once, so the whole group is of one kind: first a container, then an enemy from it.
    EnemyData& kind = *SampleOne(SampleOne(quest.EnemiesContainers())->Enemies());
    for (int index = 0; index < quest.EnemiesCount(); ++index) {
        const Entity enemy = _enemySpawnComponent->InstantiateEnemy(kind);
        // An enemy that could not be spawned is not counted: if one of five fails, four deaths
        // complete the quest.
        if (enemy.IsDead()) continue;
        TrackTarget(enemy);
        const auto* height = enemy.TryGet<HeightComponent>();
        Globals<CreateQuestEnemyArrowPointingEvent>::Publish(_run.Worlds->GameWorld(),
                                                             {enemy, height ? height->Height : 0});
    }
}

void HotZoneHandlerEntityComponent::Describe(Fields& fields) {
    fields("hotZoneQuestData", _hotZoneQuestData).Required();
    fields("failedColor", _failedColor);
    fields("zoneTransform", _zoneTransform).Required();
    fields("progressRenderer", _progressRenderer).Required();
    fields("triggerZone", _triggerZone).Required();
}

QuestData& HotZoneHandlerEntityComponent::_questData() const {
    return *_hotZoneQuestData;
}

void HotZoneHandlerEntityComponent::HandleQuestStart() {
    QuestStartedEvent.Raise();
    SetViewRadius(_hotZoneQuestData->StartZoneRadius());
    SetProgress(0);
    SetAlpha(1);
    ShowZone(true);
    // The zone's entity stands where the quest stands: the chunk's objects never move.
    _triggerZoneEntity = EntityFactory::CreateEmptyEntity();
    _triggerZoneEntity.Get<PositionComponent>().SetPosition(QuestPosition());
    _triggerZone->CreateColliders(_triggerZoneEntity, 1);
    // Comes after CreateColliders, because it resizes the colliders that exist. The circle on view
    // is sized separately, by SetViewRadius, and the two have to be kept in step.
    SetZoneRadius(_hotZoneQuestData->StartZoneRadius());
    _triggerZoneEntity.Get<CollisionListenersContainer>().AddEnterListener(
        this, &HotZoneHandlerEntityComponent::OnZoneTriggered);
}

void HotZoneHandlerEntityComponent::OnZoneTriggered(Entity, Entity other) {
    // Anyone but the hero is ignored, and the enter listener stays for the next visitor.
    if (!QuestAlive() || !IsRunHero(other) || _triggerZoneEntity.IsDead()) return;
    auto& listeners = _triggerZoneEntity.Get<CollisionListenersContainer>();
    // Enter gives way to exit, so a capture starts once and from now on leaving is what counts.
    listeners.EnterListeners.Unsubscribe(this);
    listeners.AddExitListener(this, &HotZoneHandlerEntityComponent::OnZoneExit);
    // The collider takes its full radius at once while the view needs a second to grow, so a hero
    // at the edge of the small circle is already well inside.
    SetZoneRadius(HotZoneQuestData::ActiveZoneRadius);
    // Clearing drops only this list's share of the old counters; death callbacks of enemies still
    // alive keep theirs.
    _enemiesData.clear();
    for (const HotZoneEnemyData& entry : _hotZoneQuestData->HotZoneEnemy())
        _enemiesData.push_back(std::make_shared<HotZoneSpawnedEnemyData>(&entry, 0));
    ActivateQuest();
    // Kept so that the hero's leaving or the quest's stop can end it.
    _capture = StartRoutine(Capture());
}

Routine HotZoneHandlerEntityComponent::Capture() {
    const float start = _hotZoneQuestData->StartZoneRadius();
    // The growth is not counted as time held, but the capture is already running, so leaving
    // during it fails the quest.
    co_await TweenExtensions::Progress(GrowthSeconds, [this, start](float progress) {
        SetViewRadius(start + std::clamp(progress, 0.f, 1.f) * (HotZoneQuestData::ActiveZoneRadius - start));
        SetAlpha(progress);
    });

    const float captureTime = _hotZoneQuestData->CaptureZoneTime();
    // The progress is set before the frame's time is added, so the last value raised lies below 1
    // and the win is told by its own event. A capture time of zero skips the loop, and with it the
    // division.
    for (float held = 0; held < captureTime;) {
        SetProgress(held / captureTime);
        SpawnEnemies();
        co_await NextFrame();
        // Time spent paused is not counted, and no enemies are called for meanwhile. A missing
        // clock counts as running.
        co_await WaitWhile([clock = _run.Clock] { return clock && clock->IsPaused(); });
        held += Time::Delta();
    }

    if (_triggerZoneEntity.IsAlive()) {
        // The destruction is delayed, so the exit listener goes first; a hero who steps out now
        // cannot touch a quest that is won.
        _triggerZoneEntity.Get<CollisionListenersContainer>().ExitListeners.Clear();
        DestroyTriggerZone();
    }
    QuestCompleteEvent.Raise();
    CompleteQuest();
    // Apart from the capture, so that the quest's stop, which ends a capture, leaves it to play.
    const float half = _zoneTransform->LocalScale().x / 2;
    StartRoutine(GrowAndFade(half, half * 2, 1, 0));
}

Routine HotZoneHandlerEntityComponent::GrowAndFade(float from, float to, float alphaFrom, float alphaTo) {
    co_await TweenExtensions::Progress(GrowthSeconds, [=, this](float progress) {
        const float t = std::clamp(progress, 0.f, 1.f);
        SetViewRadius(from + t * (to - from));
        SetAlpha(alphaFrom + progress * (alphaTo - alphaFrom));
    });
}

Routine HotZoneHandlerEntityComponent::Fail() {
    const float half = _zoneTransform->LocalScale().x / 2;
    const Material& material = _progressRenderer->OwnMaterial();
    // Both colours are read before the tween, which writes to the same material. Read inside it,
    // they would be blended again from an already blended value.
    const Color main = material.GetColor(MainColor), border = material.GetColor(BorderColor);
    co_await TweenExtensions::Progress(GrowthSeconds, [=, this](float progress) {
        SetViewRadius(half * (1 - std::clamp(progress, 0.f, 1.f)));
        Material& own = _progressRenderer->OwnMaterial();
        own.SetColor(MainColor, main + (_failedColor - main) * progress);
        own.SetColor(BorderColor, border + (_failedColor - border) * progress);
    });
}

void HotZoneHandlerEntityComponent::OnZoneExit(Entity, Entity other) {
    if (_triggerZoneEntity.IsDead() || !IsRunHero(other)) return;
    auto& listeners = _triggerZoneEntity.Get<CollisionListenersContainer>();
    listeners.ExitListeners.Unsubscribe(this);
    // Without a running capture there is nothing to lose, so the exit is ignored.
    if (!_capture.IsRunning()) return;
    // The capture stops before the failure starts, as both set the radius of the view.
    // CompleteQuest is not called on this path.
    _capture.Stop();
    StartRoutine(Fail());
    Log::Info("Quest {0} failed: the hero left the zone", _hotZoneQuestData->Address());
    QuestFailedEvent.Raise();
    listeners.ExitListeners.Clear();
    DestroyTriggerZone();
}

void HotZoneHandlerEntityComponent::HandleQuestStop() {
    // A capture ends with its quest, quietly: it would go on reading an entity that is gone.
    if (_capture.IsRunning()) Log::Info("Quest {0} stopped during its capture", _hotZoneQuestData->Address());
    _capture.Stop();
    // When the zone's entity is already gone, the view is not hidden, so a closing animation can
    // play to its end.
    if (_triggerZoneEntity.IsDead()) return;
    auto& listeners = _triggerZoneEntity.Get<CollisionListenersContainer>();
    listeners.EnterListeners.Clear();
    listeners.ExitListeners.Clear();
    DestroyTriggerZone();
    ShowZone(false);
}

void HotZoneHandlerEntityComponent::SpawnEnemies() {
    const Vec2 centre = QuestPosition();
    const float offset = _hotZoneQuestData->SpawnEnemyOffset();
    for (const auto& entry : _enemiesData) {
        // Tops each entry up to its target: with a target of 5 and 3 counted, two more are called
        // for in this frame.
        while (entry->Count < entry->HotZoneEnemyData->TargetCount()) {
            // Counted when asked for, not when it appears. The portal takes time, and otherwise
            // the loop would go on asking.
            ++entry->Count;
            // Drawn in this order: the direction, the distance, then the kind.
            const Vec2 direction = RandomDirection();
            // The ring begins at the edge of the active zone: with an offset of 2 the enemies
            // appear between 8 and 10 from the centre.
            const float distance =
                Random::Range(HotZoneQuestData::ActiveZoneRadius, offset + HotZoneQuestData::ActiveZoneRadius);
            const AssetRef<EnemyData> kind = SampleOne(entry->HotZoneEnemyData->EnemiesContainer()->Enemies());
            // The callback holds the counter itself, so a death after the list has been cleared
            // still finds it.
            SpawnEnemy(kind, centre + direction * distance, [entry] { --entry->Count; });
        }
    }
}

void HotZoneHandlerEntityComponent::SpawnEnemy(AssetRef<EnemyData> enemyData, Vec2 position,
                                               std::function<void()> deathCallback) const {
    Globals<SpawnEnemyFromPortalEvent>::Publish(
        _run.Worlds->GameWorld(),
        {enemyData, position, PortalLifetime, SpawnEnemyDelay, ScaleDuration, [deathCallback](Entity enemy) {
             // The count is given back at the enemy's death, which lets SpawnEnemies replace it in
             // a later frame of the capture.
             if (enemy.IsAlive()) enemy.Get<OnDeathCallback>().Add([deathCallback](Entity) { deathCallback(); });
         }});
}

void HotZoneHandlerEntityComponent::SetZoneRadius(float radius) const {
    if (_triggerZoneEntity.IsDead()) return;
    for (const Entity collider : _triggerZone->ActiveColliders()) {
        if (collider.IsDead()) continue;
        collider.Get<ColliderComponent>().Radius = radius;
        collider.Get<ExistsInMultipleQuadrantsTag>();
    }
}

void HotZoneHandlerEntityComponent::SetViewRadius(float radius) const {
    // The scale is the width of the circle: a radius of 8 gives 16. Capture and Fail halve it
    // again to get the radius back.
    _zoneTransform->SetLocalScale(2 * radius);
}

void HotZoneHandlerEntityComponent::SetProgress(float progress) {
    // The material and the listeners get the same fraction, so the circle and whatever else shows
    // the progress agree.
    _progressRenderer->OwnMaterial().SetFloat(Fill, progress);
    QuestNormalizedProgressEvent.Raise(progress);
}

void HotZoneHandlerEntityComponent::SetAlpha(float value) const {
    _progressRenderer->OwnMaterial().SetFloat(Alpha, value);
}

void HotZoneHandlerEntityComponent::ShowZone(bool shown) const {
    _zoneTransform->GetObject().SetActive(shown);
    _triggerZone->GetObject().SetActive(shown);
}

void HotZoneHandlerEntityComponent::DestroyTriggerZone() {
    // Delayed, because this is also called from the entity's own exit listener, which still uses
    // the entity.
    if (_triggerZoneEntity.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(_triggerZoneEntity);
}

void QuestSpawnTimer::Describe(Fields& fields) {
    fields("time", _time).AtLeast(0);
    fields("questEntity", _questEntity).Required();
}

void QuestSpawnTimer::Awake() {
    _questEntity->GetObject().SetActive(true);
}

} // namespace dravelund
