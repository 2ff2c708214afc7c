/*
 * Keeps a ring of parts equal in number to a count and turns it each frame. SetCount removes or
 * adds parts, then sends each one gliding to its place on the ring, while Update turns the root
 * that carries them. The derived views decide how a part arrives and leaves through Greet and
 * Dismiss. Parts are kept from oldest to newest, and a part's index sets its place.
 */
#include "kit/view/orbiting_parts_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "kit/animation/sheet_animator.h"
#include "kit/view/overlay.h"

namespace dravelund {
namespace {

constexpr auto InAnimation = "in", IdleAnimation = "IDLE", OutAnimation = "out";
constexpr float PulseScale = 1.25f, PulseDuration = 1, ShrinkDuration = 0.3f;

Quat TurnAboutUp(float degrees) {
    return glm::angleAxis(degrees * Deg2Rad, Vec3(0, 1, 0));
}

Routine FormAndIdle(Ref<SheetAnimator> animator) {
    animator->SetAnimation(InAnimation);
    co_await TimeTracker::WaitForSeconds(animator->GetAnimationByName(IdleAnimation).Duration());
    animator->SetAnimation(IdleAnimation);
}

// Never ends by itself: one beat takes 2 s, and it runs until the part's routines are stopped.
Routine Pulse(Ref<Transform> part) {
    for (;;) {
        co_await TweenExtensions::Scale(part, Vec3(1), Vec3(PulseScale), PulseDuration);
        co_await TweenExtensions::Scale(part, Vec3(PulseScale), Vec3(1), PulseDuration);
    }
}

} // namespace

void OrbitingPartsView::Describe(Fields& fields) {
    fields("radius", _radius).Positive();
    fields("rotationSpeed", _rotationSpeed);
    fields("rotationRoot", _rotationRoot).Required();
    fields("partTemplate", _partTemplate).Required();
}

void OrbitingPartsView::SetCount(int count) {
    while (Count() > std::max(count, 0))
        RemoveOldestPart();
    while (Count() < count) {
        GameObject& part = *_activeParts.emplace_back(Instantiate(_partTemplate, _rotationRoot->GetObject()));
        part.GetTransform().SetLocalPosition({});
        part.GetTransform().SetRotation({});
        part.SetActive(true);
        Greet(part);
    }

    // The old glides must stop before new ones start, or two routines would set the position of
    // the same part. This also ends the glide of a part that has just been removed.
    for (const RoutineHandle& move : std::exchange(_moves, {}))
        move.Stop();
    for (int i = 0; i < count; ++i) {
        // Three parts stand at 0, 120 and 240 degrees. The float 360 keeps the division from being
        // cut to whole numbers, and a count of 0 never gets here.
        const Vec3 place = TurnAboutUp(360.f * i / count) * Vec3(_radius, 0, 0);
        _moves.push_back(StartRoutine(Glide(_activeParts[i]->GetTransform(), place, CountsFrameFirst())));
    }
}

void OrbitingPartsView::RemoveOldestPart() {
    GameObject& part = *_activeParts.front();
    _activeParts.erase(_activeParts.begin());
    // Off the root, the part no longer turns with the ring while it leaves.
    part.SetParent(nullptr);
    // Dismiss starts the part's exit and returns how long it takes, which sets when the part is
    // destroyed.
    DestroyAfter(part, Dismiss(part));
}

Routine OrbitingPartsView::Glide(Ref<Transform> part, Vec3 target, bool countFrameFirst) {
    const Vec3 start = part->LocalPosition();
    // The time is the squared distance: 0.5 units take 0.25 s and 1 unit takes 1 s. A part already
    // in place skips the loop.
    const float duration = glm::dot(target - start, target - start);
    for (float time = 0; time < duration && part->GetObject().ActiveInHierarchy();) {
        if (countFrameFirst) time += Time::Delta();
        part->SetLocalPosition(Lerp(start, target, time / duration));
        co_await TimeTracker::CoroutineYield();
        if (!countFrameFirst) time += Time::Delta();
    }
    // Puts the part exactly on its place, since the last step may fall short of it or go past it.
    // A part that became inactive on the way lands there at once.
    part->SetLocalPosition(target);
}

void OrbitingPartsView::Update() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    if (!clock || clock->IsPaused()) return;
    // At the default 30 degrees a second, three rage charges turn the ring at 90, a full circle in
    // 4 s.
    const Quat turn = TurnAboutUp(_rotationSpeed * SpinFactor() * Time::Delta());
    // Normalizing keeps rounding errors from building up in the rotation over many frames.
    _rotationRoot->SetLocalRotation(glm::normalize(_rotationRoot->LocalRotation() * turn));
    // Turning the root turns its parts as well, so their rotation is reset after it, not before.
    for (const Ref<GameObject>& part : _activeParts)
        part->GetTransform().SetRotation({});
}

void ColdEmbraceShieldView::Greet(GameObject& part) {
    part.StartRoutine(FormAndIdle(part.GetComponent<SheetAnimator>()));
}

float ColdEmbraceShieldView::Dismiss(GameObject& part) {
    return part.GetComponent<SheetAnimator>()->SetAnimationAndGetDuration(OutAnimation);
}

void RageChargesView::Greet(GameObject& part) {
    part.StartRoutine(Pulse(part.GetTransform()));
}

float RageChargesView::Dismiss(GameObject& part) {
    // The pulse must stop first, or it would go on setting the scale against the shrinking.
    part.StopAllRoutines();
    part.StartRoutine(TweenExtensions::Scale(part.GetTransform(), Vec3(0), ShrinkDuration));
    return ShrinkDuration;
}

void DarkMatrixShieldView::Describe(Fields& fields) {
    OrbitingPartsView::Describe(fields);
    fields("particle", _particle);
}

void DarkMatrixShieldView::PlayAndDetachParticle() {
    // The particle is optional, and it is cleared after use, so a second call does nothing.
    if (!_particle) return;
    constexpr float ParticleLifetime = 5;
    GameObject& burst = _particle->GetObject();
    burst.SetParent(nullptr);
    burst.SetActive(true);
    _particle->Play();
    burst.Destroy(ParticleLifetime); // engine time, which a pause of the run does not hold
    _particle = nullptr;
}

// Starts no routine: the plate is simply there and glides out from the centre.
void DarkMatrixShieldView::Greet(GameObject& part) {
    part.SetActive(true);
}

float DarkMatrixShieldView::Dismiss(GameObject& part) {
    constexpr float BreakDuration = 0.5f;
    part.StopAllRoutines();
    part.StartRoutine(TweenExtensions::Scale(part.GetTransform(), Vec3(0), BreakDuration));
    return BreakDuration;
}

} // namespace dravelund
