/*
 * Binds the authored names of a particle system's settings to their fields, with the limits of
 * each, then checks the rules that need more than a simple limit; ParticleSystem::Describe runs it
 * on its own Fields.
 */
#include "engine/particles/particle_settings.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void Codec<ParticleRange>::Read(ParticleRange& range, const Node& node, const Reader& reader) {
    const Vec2 ends = detail::Read<Vec2>(node, reader);
    range = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", Time).AtLeast(0);
    fields("count", Count).AtLeast(1);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnAwake", PlayOnAwake);
    fields("loop", Loop);
    fields("prewarm", Prewarm);
    fields("duration", Duration).Positive();
    fields("rate", Rate).AtLeast(0);
    fields("burst", Burst).AtLeast(0);
    fields("bursts", Bursts);
    fields("maxParticles", MaxParticles).AtLeast(1);
    fields("space", Space);
    fields("scalesParticles", ScalesParticles);

    fields("direction", Direction);
    fields("spread", Spread).Between(0, 360);
    fields("radius", Radius);
    fields("box", Box);

    fields("lifetime", Lifetime);
    fields("speed", Speed);
    fields("size", Size);
    fields("rotation", Rotation);
    fields("spin", Spin);
    fields("color", StartColor);
    fields("colors", Colors);

    fields("gravity", Gravity);
    fields("drag", Drag).AtLeast(0);
    fields("sizeOverLife", SizeOverLife);
    fields("colorOverLife", ColorOverLife);

    fields("sprite", Image);
    fields("sprites", Images);
    fields("clip", Clip);
    fields("additive", Additive);
    fields("alignToVelocity", AlignToVelocity);

    // Age is divided by Lifetime, so it must not be 0. Both ends are tested, as nothing here puts
    // them in order.
    fields.Check([this] { return Lifetime.Min > 0 && Lifetime.Max > 0; }, "The lifetime must be positive");
    // The clip is looked up in Image alone; a sprite from Images that lacks it is drawn whole.
    fields.Check([this] { return Clip.empty() || (Image && Image->FindClip(Clip)); }, "The sprite has no such clip");
    // Strictly before, because DueBetween leaves out the end of its span: with a Duration of 2, a
    // burst at 2 would never come.
    fields.Check([this] { return std::ranges::all_of(Bursts, [&](auto& burst) { return burst.Time < Duration; }); },
                 "A burst comes after the end of the cycle");
}

} // namespace dravelund::engine
