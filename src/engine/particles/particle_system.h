#pragma once

#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

#include <functional>
#include <memory>

namespace dravelund::engine {

// For emitting one particle by hand. What is left out is as the settings say.
struct EmitParams {
    // In the world, in place of the emitter's own.
    std::optional<Vec3> Position;
    bool ApplyShapeToPosition = true;
    std::optional<Vec2> StartSize;
    std::array<Vec4, 2> CustomData{};
};

// Draws a particle as several looks, given how it would look whole: the glyphs of a number, for example.
class ParticleComposer {
public:
    virtual ~ParticleComposer() = default;

    virtual void AddLooks(const Particle& particle, const ParticleLook& whole,
                          std::vector<ParticleLook>& looks) const = 0;
    // What those looks cover. One that knows its looks' shapes can tell this without building them.
    virtual void AddBounds(const Particle& particle, const ParticleLook& whole, LookBounds& bounds) const;
};

// Emits, moves and draws particles, on engine time and from a random generator that the game does not share.
// Disabling it stops and clears it.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    // These four also reach the systems of its active children.
    // Play ends a pause; otherwise it starts the emission, unless that is under way.
    void Play();
    void Pause();
    // Ends the emission. The particles live out their lives.
    void Stop();
    void Clear();

    bool IsEmitting() const { return _emitting && !_paused; }
    bool IsPaused() const { return _paused; }
    // It is emitting, or has particles left.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    // At once, playing or not, as far as MaxParticles allows.
    void Emit(int count, const EmitParams& params = {});

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // The oldest first.
    std::vector<Particle>& Particles() { return _particles; }
    // Between the world and the space that particles are simulated in.
    Vec3 ToWorld(Vec3 point) const;
    Vec3 FromWorld(Vec3 point) const;

    void SetComposer(std::shared_ptr<const ParticleComposer> composer) { _composer = std::move(composer); }
    // For whatever draws it in the cameras' stead.
    void HideFromCameras() { _hidden = true; }
    void ForEachLook(const std::function<void(const ParticleLook&)>& action) const;
    // Adds the looks of one of its particles: one, or what the composer makes of it.
    void AddLooksOf(const Particle& particle, std::vector<ParticleLook>& looks) const;
    // The box, in the world's plane, that those looks are drawn in, without building them; none if they are none.
    std::optional<Rect> BoundsOf(const Particle& particle) const;
    using Drawable::ShownMaterial;

    ParticleSettings Settings;
    // Off, the cycle runs on but neither its rate nor its bursts give anything.
    bool EmissionEnabled = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ForFamily(void (*action)(ParticleSystem&));
    void PlayAlone();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    int DueBetween(float from, float to);
    Particle NewParticle(const EmitParams& params, float unit) const;
    // The length of one authored unit in the simulation's space.
    float Unit() const;
    ParticleLook LookOf(const Particle& particle) const;
    // The look but its tint, `progress` through its life.
    ParticleLook ShapeOf(const Particle& particle, float progress) const;

    std::vector<Particle> _particles;
    std::shared_ptr<const ParticleComposer> _composer;
    float _cycleTime = 0;
    float _owed = 0; // The part of a particle that the rate has not yet given.
    bool _emitting = false;
    bool _paused = false;
    bool _needsPrewarm = false;
    bool _hidden = false;
};

} // namespace dravelund::engine
