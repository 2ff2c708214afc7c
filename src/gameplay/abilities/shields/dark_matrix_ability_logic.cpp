/*
 * Keeps a charge on the owner's shield and stages its break. Execute renews the break callback and
 * refills an empty shield. The callback leads to Break, which starts one routine for the sound and
 * one for the enemies, and sets off the camera shake, the view's particle and the screen effect.
 * Breaks that overlap share one Hush, which keeps the volume to return to.
 */
#include "gameplay/abilities/shields/dark_matrix_ability_logic.h"

#include "gameplay/abilities/shields/shield_entity.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/camera/camera_shaker.h"
#include "kit/post_processing/post_processing_controller.h"
#include "kit/post_processing/screen_effects.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/overlay.h"

#include <optional>

namespace dravelund {
namespace {

constexpr float HushDuration = 0.1f, RestoreDuration = 0.5f;

// What plays the run's music, while it plays.
Ref<AudioSource> RunMusic(const Ref<InGameAudioController>& audio) {
    return audio ? audio->MusicSoundEmitter().Source() : nullptr;
}

// From the pitch that it has, on engine time. A track that ends meanwhile is left alone.
Routine BendPitch(Ref<AudioSource> music, float target, float duration) {
    // Read once, so the bend is linear: from 1 to 0.4, half way gives 0.7. Without music the
    // routine still takes its whole duration, so the hush around it lasts as long.
    const float from = music ? music->Settings.Pitch : target;
    co_await TweenExtensions::Progress(duration, [music, from, target](float progress) {
        if (music) music->Settings.Pitch = from + (target - from) * progress;
    });
}

// The volume that the hush of ability sounds started from. A break during another's dip restores that, not the hush.
struct Hush {
    // Holds a value only while Dips is above 0.
    std::optional<float> Volume;
    int Dips = 0;
};

Hush& SharedHush() {
    // One for the whole process, so that dips started by different shields count together.
    static Hush hush;
    return hush;
}

// Counts the dip while it runs, however it ends.
class DipGuard {
public:
    explicit DipGuard(float volume) {
        Hush& hush = SharedHush();
        // The first dip alone stores the volume. If it began at 0.8 and another starts when the
        // fade has reached 0.2, both return to 0.8.
        if (hush.Dips++ == 0) hush.Volume = volume;
    }
    // A copy would count down a second time for a single count up.
    DipGuard(const DipGuard&) = delete;
    DipGuard& operator=(const DipGuard&) = delete;
    ~DipGuard() {
        if (--SharedHush().Dips == 0) SharedHush().Volume.reset();
    }
    float Volume() const { return *SharedHush().Volume; }
};

} // namespace

void DarkMatrixAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("shieldView", _shieldView);
    fields("viewOffset", _viewOffset);
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
    fields("upDuration", _upDuration).AtLeast(0);
    fields("downDuration", _downDuration).AtLeast(0);
    // The music returns to a pitch of 1 afterwards, so the target lies at or below that.
    fields("pitchTarget", _pitchTarget).Between(0, 1);
    fields("fleeDuration", _fleeDuration).AtLeast(0);
}

Entity DarkMatrixAbilityLogic::FindOrCreateShield(Entity owner) const {
    // The namespace is needed: inside the class the plain name finds this one-argument member,
    // which hides the free function.
    return dravelund::FindOrCreateShield(owner, _shieldView, _viewOffset);
}

void DarkMatrixAbilityLogic::Execute(Entity owner, Targets) {
    const Entity shield = FindOrCreateShield(owner);
    if (shield.IsDead()) return;
    // Renewed even when a charge is left. The callback shares ownership of the logic through self,
    // which keeps the captured this valid, and it takes the run now, as the owner may be gone by
    // the time of the break.
    shield.Set(OnShieldBrokenCallback{
        [self = weak_from_this().lock(), this, shield, world = Ref(owner.World()), run = AbilityRun::Of(owner)] {
            if (world) Break(*world, run, shield);
        }});
    auto& charges = shield.Get<ShieldChargesComponent>();
    if (charges.ChargesLeft > 0) return;
    // Reached only at no charges, so this ability never stacks them. The count is written
    // directly, so the view has to be told here.
    charges.ChargesLeft += 1;
    if (const auto* view = shield.TryGet<RefComponent<DarkMatrixShieldView>>(); view && view->Reference)
        view->Reference->HandleShieldChargesChange(charges.ChargesLeft);
}

void DarkMatrixAbilityLogic::Break(EcsWorld& world, const AbilityRun& run, Entity shield) {
    Start(world, DipMusic(run.Audio, run.RunAudio));
    Start(world, ScatterEnemies(world));
    Globals<ShakeCameraEvent>::Publish(world, {_cameraShakingConfig});
    // The shield may already be dead when the callback runs; the sound, the enemies and the screen
    // don't depend on it.
    if (const auto* view = shield.IsAlive() ? shield.TryGet<RefComponent<DarkMatrixShieldView>>() : nullptr;
        view && view->Reference) {
        view->Reference->PlayAndDetachParticle();
        view->Reference->HandleShieldChargesChange(0);
    }
    if (run.PostProcessing) run.PostProcessing->BlackMatrix().ShowEffect(_upDuration, _downDuration);
}

Routine DarkMatrixAbilityLogic::DipMusic(Ref<AudioManager> audio, Ref<InGameAudioController> runAudio) const {
    if (!audio) co_return;
    const AudioMixerController mixer = audio->MixerController();
    // Taken before the fade, while the group still has the volume to come back to, and held to the
    // end of the routine.
    const DipGuard dip(mixer.GetGroupVolume(AbilitiesGroup));
    co_await mixer.LerpGroupVolume(AbilitiesGroup, 0, HushDuration);
    const Ref<AudioSource> music = RunMusic(runAudio);
    co_await BendPitch(music, _pitchTarget, _upDuration);
    // Back to 1 and not to the pitch it started from, so a dip that began during another's bend
    // does not leave the music slowed.
    co_await BendPitch(music, 1, _downDuration);
    co_await mixer.LerpGroupVolume(AbilitiesGroup, dip.Volume(), RestoreDuration);
}

Routine DarkMatrixAbilityLogic::ScatterEnemies(Ref<EcsWorld> world) const {
    Filter<EnemyTag, Without<FleeFromTargetTag>, Without<BossTag>> calm(*world);
    for (float t = 0; t < _fleeDuration; t += Time::Delta()) {
        co_await TimeTracker::CoroutineYield();
        // Gone through again each frame, so enemies that appear during the flight join in. The
        // filter passes over bosses and those already fleeing.
        for (Entity enemy : calm.Entities())
            enemy.Get<FleeFromTargetTag>();
    }
    if (!world) co_return;
    for (Entity enemy : Filter<EnemyTag, FleeFromTargetTag>(*world).Entities())
        enemy.Del<FleeFromTargetTag>();
}

} // namespace dravelund
