/*
 * Turns a general character into an enemy by adding its tag, drops, rank, target, brain and music
 * to what CharacterData builds. The order matters: the target record is set before the brain sets
 * up the entity, so the brain can already find it there.
 */
#include "gameplay/actors/enemy_data.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/actors/ai/ai_brain.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/world_offers.h"
#include "kit/audio/music_clip.h"

namespace dravelund {
namespace {

// Without a living hero no record is added, and the systems that filter by AiTargetComponent pass
// the enemy over. The position is filled in at once, so it is right before the first refresh. The
// radius is squared here, 0.5 becoming 0.25, and the refresh does not touch it.
void TargetHero(Entity enemy) {
    const Entity hero = HeroOf(enemy.World());
    if (hero.IsDead()) return;
    const float radius = hero.Get<ColliderComponent>().Radius;
    enemy.Set(AiTargetComponent{.Target = hero,
                                .TargetPosition = hero.Get<PositionComponent>().Position(),
                                .TargetColliderRadiusSqr = radius * radius});
}

} // namespace

void EnemyData::Describe(Fields& fields) {
    CharacterData::Describe(fields);
    fields("actorType", _actorType);
    fields("ai", _ai).Required();
    fields("drops", _drops);
    fields("spawnOnDeath", _spawnOnDeathComponent);
    fields("playMusicOnCreate", _playMusicOnCreate);
    fields("disableMusicOnDestroy", _disableMusicOnDestroy);
    fields("musicClip", _musicClipSo);
    fields.Check([this] { return _musicClipSo || !(_playMusicOnCreate || _disableMusicOnDestroy); },
                 "starts or stops music, but has no musicClip");
}

Entity EnemyData::CreateEntity(Vec2 position) {
    // Checked before anything is made, so a failure leaves no half-built enemy and nothing
    // counted.
    if (!_ai) throw Error("AI State Machine is missing on {0}", Name());

    const Entity enemy = CreateCharacter(Animations(), position);
    enemy.Get<EnemyTag>();
    if (_drops) enemy.Set(DropsOnDeathComponent{_drops->Drops});
    if (_spawnOnDeathComponent) enemy.Set(*_spawnOnDeathComponent);
    SetupRank(enemy);
    TargetHero(enemy);
    _ai->SetupEntity(enemy);
    enemy.Get<LookAtCommand>();
    SetupMusic(enemy);
    return enemy;
}

void EnemyData::SetupRank(Entity enemy) const {
    if (_actorType == dravelund::ActorType::Regular) {
        constexpr int Phases = PhysicsPerformance::DEFAULT_SWITCH_COLLIDER_RATE;
        // The frame of creation picks the phase, so enemies made in successive frames are spread
        // over the phases, while those of one frame share theirs.
        enemy.Set(SwitchColliderOverTimeComponent{Time::FrameCount() % Phases});
        return;
    }
    // BossTag also keeps the enemy from being shoved by the crowd; every other rank that is not
    // Regular becomes a mini-boss.
    if (_actorType == dravelund::ActorType::Boss)
        enemy.Get<BossTag>();
    else
        enemy.Get<MiniBossTag>();
    enemy.Get<IgnoreKillChanceTag>();
}

void EnemyData::SetupMusic(Entity enemy) const {
    if (_playMusicOnCreate) Globals<PlayMusicEvent>::PublishDelayed(enemy.World(), {_musicClipSo});
    if (!_disableMusicOnDestroy) return;
    // The callbacks run while the enemy is still there, in its own world.
    enemy.Get<OnDestroyCallback>().AddCallback(
        [enemy, clip = _musicClipSo] { Globals<DisableMusicEvent>::PublishDelayed(enemy.World(), {clip}); });
}

} // namespace dravelund
