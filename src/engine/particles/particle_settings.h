#pragma once

#include "engine/animation/keyframes.h"
#include "engine/render/sprite.h"

namespace dravelund::engine {

// What each particle draws a number from. In content it is one number, or [min, max].
struct ParticleRange {
    float Min = 0;
    float Max = Min;
};

template <>
struct Codec<ParticleRange> {
    static void Read(ParticleRange& range, const Node& node, const Reader& reader);
};

struct ParticleBurst {
    void Describe(Fields& fields);

    // Seconds into each cycle.
    float Time = 0;
    int Count = 0;
};

// Whether particles move with their emitter or are left behind.
enum class SimulationSpace { World, Local };

// All that is authored about a particle system. Angles are in degrees, counter-clockwise from the right. Lengths are in
// the emitter's own units: of the world, or of the canvas.
struct ParticleSettings {
    void Describe(Fields& fields);

    bool PlayOnAwake = true;
    bool Loop = false;
    // Starts as if it had been playing for as long as a particle lives.
    bool Prewarm = false;
    // Of one cycle of emission.
    float Duration = 1;
    // Particles a second.
    float Rate = 0;
    // At the start of each cycle.
    int Burst = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 200;
    SimulationSpace Space = SimulationSpace::World;
    // Otherwise the emitter's scale changes only where particles start.
    bool ScalesParticles = true;

    // A particle picks a heading within the spread, starts that way at Radius from a point of Box, and flies on.
    float Direction = 90;
    float Spread = 360;
    ParticleRange Radius;
    Vec2 Box{};

    ParticleRange Lifetime{1};
    ParticleRange Speed;
    // The width; the height follows the sprite.
    ParticleRange Size{1};
    ParticleRange Rotation;
    ParticleRange Spin;
    Color StartColor;
    // With it, each particle is also tinted from a random place of this.
    Gradient Colors;

    // Downwards, in units a second squared.
    float Gravity = 0;
    // The rate at which speed decays, a second.
    float Drag = 0;
    AnimationCurve SizeOverLife{1.f};
    Gradient ColorOverLife;

    // Without any, a plain square.
    AssetRef<Sprite> Image;
    // One at random for each particle, in place of Image.
    std::vector<AssetRef<Sprite>> Images;
    // A clip of the sprite, played once over each life.
    std::string Clip;
    bool Additive = false;
    // Turns the sprite's top the way it flies.
    bool AlignToVelocity = false;
};

} // namespace dravelund::engine
