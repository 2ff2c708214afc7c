/*
 * Moves the particles of one system a little nearer to this object each frame, besides the
 * system's own simulation. Update compares Progress now with Progress after this frame, covers
 * that part of the remaining way, and marks arrivals with a Lifetime of 0. The marked are erased
 * together before the event is raised for each.
 */
#include "engine/particles/particle_attractor.h"

#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace dravelund::engine {

void ParticleAttractor::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem).Required();
    fields("radius", _radius).AtLeast(0);
    fields("delay", _delay).Between(0, 0.95);
    // Below 1, a particle would die of age short of the target.
    fields("speed", _speed).AtLeast(1);
    fields("movement", _movement);
    fields("onAttracted", OnAttracted);
}

float ParticleAttractor::Progress(float age, float lifetime) const {
    const float share = Clamp01(InverseLerp(_delay, 1, age / lifetime) * _speed);
    return _movement == AttractorMovement::Smooth ? share * share : share;
}

void ParticleAttractor::Update() {
    if (!_particleSystem || _particleSystem->IsPaused() || _particleSystem->ParticleCount() == 0) return;
    ParticleSystem& system = *_particleSystem;
    const Vec2 target = GetTransform().Position2D();
    const float radius = _radius * std::abs(GetTransform().LossyScale().x);

    for (Particle& particle : system.Particles()) {
        const float done = Progress(particle.Age, particle.Lifetime);
        const float next = Progress(particle.Age + Time::Delta(), particle.Lifetime);
        if (next == 0) continue;
        // A share of the way still left: going from 0.25 to 0.4 covers 0.15 of the remaining 0.75,
        // a step of 0.2. Taking 1 outright avoids 0 / 0 when `done` is 1 too.
        const float step = next >= 1 ? 1 : (next - done) / (1 - done);
        const Vec3 from = system.ToWorld(particle.Position);
        const Vec2 to = Lerp(Vec2(from), target, step);
        particle.Position = system.FromWorld({to, from.z});
        particle.Velocity *= 1 - step;
        if (step == 1 || Length(target - to) <= radius) particle.Lifetime = 0;
    }

    // Only now, because a listener may emit or clear.
    auto arrivals = std::erase_if(system.Particles(), [](const Particle& particle) { return particle.Lifetime == 0; });
    while (arrivals-- > 0)
        OnAttracted.Raise();
}

} // namespace dravelund::engine
