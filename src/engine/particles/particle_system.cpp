/*
 * Emits, ages and draws the particles held in one vector. Each LateUpdate steps the simulation,
 * and prewarming runs the same step many times over. Positions and velocities are kept in the
 * space that Settings.Space names, and authored sizes and speeds pass through Unit on the way in.
 * For drawing, each particle becomes one whole look, which a composer may replace with several.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/per_application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"

namespace dravelund::engine {
namespace {

constexpr float PrewarmStep = 0.05f;
// Keeps RunEmission from looping for ever on a cycle of no length.
constexpr float ShortestCycle = 0.01f;

struct ParticleRandom : RandomGenerator {
    ParticleRandom() : RandomGenerator(~Time::Source().Seed()) {}

    float In(ParticleRange range) { return Range(range.Min, range.Max); }
    float Around(float width) { return Range(-width / 2, width / 2); }
};

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    Settings.Describe(fields);
    fields("emissionEnabled", EmissionEnabled);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Not Play: children answer their own OnEnable, and Play would start even those whose
    // PlayOnAwake is off.
    if (Settings.PlayOnAwake) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _particles.clear();
    _emitting = _paused = false;
}

void ParticleSystem::ForFamily(void (*action)(ParticleSystem&)) {
    for (const Ref<ParticleSystem>& system : GetObject().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Pause() {
    ForFamily([](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Stop() {
    ForFamily([](ParticleSystem& system) { system._emitting = system._paused = false; });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::PlayAlone() {
    // Ending a pause skips the second exchange, so the cycle goes on from where it stood. Only a
    // system neither paused nor emitting reaches the reset.
    if (std::exchange(_paused, false) || std::exchange(_emitting, true)) return;
    _cycleTime = _owed = 0;
    _needsPrewarm = Settings.Prewarm;
}

void ParticleSystem::LateUpdate() {
    if (_paused || !IsAlive()) return;
    // Not in Play, because an effect is often placed after it has been enabled.
    if (std::exchange(_needsPrewarm, false))
        for (float time = 0; time < Settings.Lifetime.Max; time += PrewarmStep)
            Simulate(PrewarmStep);
    Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
    // Moving first removes the dead, which makes room under MaxParticles, and leaves new particles
    // at age 0 where they started.
    MoveParticles(seconds);
    RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const float fall = Settings.Gravity == 0 ? 0 : Settings.Gravity * Unit() * seconds;
    // Exponential, so that the decay does not depend on the frame rate: with a Drag of 1, two
    // steps of 0.5 keep as much speed as one of 1, about 0.37.
    const float keptSpeed = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.x *= keptSpeed;
        particle.Velocity.y = particle.Velocity.y * keptSpeed - fall;
        particle.Position.x += particle.Velocity.x * seconds;
        particle.Position.y += particle.Velocity.y * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float duration = std::max(Settings.Duration, ShortestCycle);
    // A long step is cut at the end of each cycle: at 0.9 of a looping cycle of 1, a step of 0.3
    // gives 0.1 to this cycle and 0.2 to the next.
    while (_emitting && seconds > 0) {
        const float from = std::min(_cycleTime, duration), left = duration - from;
        const bool endsCycle = seconds >= left;
        // Called even when emission is off, so that _owed keeps step with the cycle and what falls
        // due meanwhile is lost.
        const int due = DueBetween(from, endsCycle ? duration : from + seconds);
        if (EmissionEnabled) Emit(due);
        _cycleTime = endsCycle ? 0 : from + seconds;
        _emitting = !endsCycle || Settings.Loop;
        seconds -= left;
    }
}

// A rate of 10 in steps of 0.016 adds 0.16 each time; the seventh reaches 1.12, gives one particle
// and leaves 0.12.
int ParticleSystem::DueBetween(float from, float to) {
    _owed += Settings.Rate * (to - from);
    int due = FloorToInt(_owed);
    _owed -= due;
    // Exactly 0 only at the start of a cycle, since RunEmission resets the time to 0 and each step
    // adds to it.
    if (from == 0) due += Settings.Burst;
    for (const ParticleBurst& burst : Settings.Bursts)
        if (burst.Time >= from && burst.Time < to) due += burst.Count;
    return due;
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    // What does not fit is dropped, not owed.
    count = std::min(count, Settings.MaxParticles - ParticleCount());
    if (count <= 0) return;
    const float unit = Unit();
    while (count-- > 0)
        _particles.push_back(NewParticle(params, unit));
}

Particle ParticleSystem::NewParticle(const EmitParams& params, float unit) const {
    ParticleRandom& random = PerApplication<ParticleRandom>();
    const Transform& emitter = GetTransform();
    const Mat4 toSimulation = Settings.Space == SimulationSpace::World ? emitter.LocalToWorld() : Mat4(1);

    const Vec2 heading = Heading((Settings.Direction + random.Around(Settings.Spread)) * Deg2Rad);
    // By area, so that a disc fills evenly.
    const auto [inner, outer] = Settings.Radius;
    // For a Radius of [0, 2] the draw is from 0 to 4. A quarter of the draws fall below 1, and so
    // within a radius of 1, which has a quarter of the area.
    Vec2 offset = heading * std::sqrt(random.Range(inner * inner, outer * outer));
    offset.x += random.Around(Settings.Box.x);
    offset.y += random.Around(Settings.Box.y);

    Particle particle{
        .StartColor = Settings.StartColor, .Image = Settings.Image.Get(), .CustomData = params.CustomData};
    particle.Position = params.Position ? FromWorld(*params.Position) : Vec3(toSimulation[3]);
    if (params.ApplyShapeToPosition) particle.Position += Vec3(toSimulation * Vec4(offset, 0, 0));
    // Normalizing takes the emitter's scale out of the heading, so that only `unit` scales the
    // speed.
    particle.Velocity = Normalized(toSimulation * Vec4(heading, 0, 0)) * (random.In(Settings.Speed) * unit);
    // The argument of value_or is drawn even when StartSize is given, so the draws after it stay
    // the same.
    particle.Size = params.StartSize.value_or(Vec2(random.In(Settings.Size))) * unit;
    particle.Rotation = random.In(Settings.Rotation) * Deg2Rad;
    particle.Spin = random.In(Settings.Spin) * Deg2Rad;
    particle.Lifetime = random.In(Settings.Lifetime);
    particle.StartColor = particle.StartColor * Settings.Colors.Evaluate(random.Value());
    if (!Settings.Images.empty())
        particle.Image = Settings.Images[random.Range(0, static_cast<int>(Settings.Images.size()))].Get();
    return particle;
}

// World particles that scale need the emitter's scale put in. Local ones that do not scale need it
// taken out, since drawing applies the emitter's matrix: at a scale of 2, a size of 1 is kept as
// 0.5. In the other two cases a unit is already right.
float ParticleSystem::Unit() const {
    const bool inWorld = Settings.Space == SimulationSpace::World;
    if (inWorld != Settings.ScalesParticles) return 1;
    const float scale = Length(GetTransform().LocalToWorld()[0]);
    return inWorld ? scale : scale > 0 ? 1 / scale : 1;
}

Vec3 ParticleSystem::ToWorld(Vec3 point) const {
    return Settings.Space == SimulationSpace::World ? point : GetTransform().TransformPoint(point);
}

Vec3 ParticleSystem::FromWorld(Vec3 point) const {
    return Settings.Space == SimulationSpace::World ? point : GetTransform().InverseTransformPoint(point);
}

ParticleLook ParticleSystem::LookOf(const Particle& particle) const {
    const float progress = particle.Age / particle.Lifetime;
    ParticleLook look = ShapeOf(particle, progress);
    look.Tint = particle.StartColor * Settings.ColorOverLife.Evaluate(progress);
    return look;
}

ParticleLook ParticleSystem::ShapeOf(const Particle& particle, float progress) const {
    const Vec2 size = particle.Size * Settings.SizeOverLife.Evaluate(progress);
    Vec2 right = particle.Rotation == 0 ? Vec2(1, 0) : Heading(particle.Rotation);
    // The sprite's right is the velocity turned clockwise: flying straight up gives (1, 0), an
    // upright sprite. A particle all but at rest has no heading to follow and keeps its Rotation.
    if (Settings.AlignToVelocity && SqrLength(particle.Velocity) > 1e-8f)
        right = Normalized({particle.Velocity.y, -particle.Velocity.x});

    const Sprite* image = particle.Image;
    if (const SpriteClip* clip = image && !Settings.Clip.empty() ? image->FindClip(Settings.Clip) : nullptr) {
        const int frames = static_cast<int>(clip->Frames.size());
        image = clip->Frames.at(Clamp(ToInt(progress * frames), 0, frames - 1)).Get();
    }
    const Vec2 up(-right.y * size.y, right.x * size.y);
    if (Settings.Space == SimulationSpace::World) return {image, particle.Position, right * size.x, up};
    const Mat4 toWorld = GetTransform().LocalToWorld();
    return {image, toWorld * Vec4(particle.Position, 1), toWorld * Vec4(right * size.x, 0, 0),
            toWorld * Vec4(up, 0, 0)};
}

void ParticleSystem::ForEachLook(const std::function<void(const ParticleLook&)>& action) const {
    std::vector<ParticleLook> parts;
    for (const Particle& particle : _particles) {
        parts.clear();
        AddLooksOf(particle, parts);
        std::ranges::for_each(parts, std::cref(action));
    }
}

void ParticleSystem::AddLooksOf(const Particle& particle, std::vector<ParticleLook>& looks) const {
    const ParticleLook whole = LookOf(particle);
    if (_composer)
        _composer->AddLooks(particle, whole, looks);
    else
        looks.push_back(whole);
}

std::optional<Rect> ParticleSystem::BoundsOf(const Particle& particle) const {
    // Not LookOf, as the tint does not change the box; a composer's AddBounds must not rely on the
    // tint of `whole`.
    const ParticleLook whole = ShapeOf(particle, particle.Age / particle.Lifetime);
    LookBounds bounds;
    if (_composer)
        _composer->AddBounds(particle, whole, bounds);
    else
        bounds.Add(whole);
    return bounds.ToRect();
}

void ParticleComposer::AddBounds(const Particle& particle, const ParticleLook& whole, LookBounds& bounds) const {
    std::vector<ParticleLook> looks;
    AddLooks(particle, whole, looks);
    for (const ParticleLook& look : looks)
        bounds.Add(look);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_hidden || _particles.empty()) return;
    ForEachLook([&](const ParticleLook& look) {
        Quad quad = look.ToQuad();
        quad.Paint(ShownMaterial(), look.Tint);
        // Under premultiplied blending, an alpha of 0 keeps all of what lies behind, so the colour
        // is added to it. This has to follow Paint, which is given the full tint.
        if (Settings.Additive) quad.Tint.a = 0;
        list.Add({ShownMaterial(), look.Image ? &look.Image->GetAtlas() : nullptr}, KeyAt(look.Center.z), quad);
    });
}

} // namespace dravelund::engine
