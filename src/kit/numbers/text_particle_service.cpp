#include "kit/numbers/text_particle_service.h"

#include "core/utils/math_extensions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "kit/numbers/number_spacing.h"
#include "kit/numbers/packed_text.h"

#include <span>

namespace dravelund {
namespace {

// Draws a particle as its glyphs, side by side about its centre.
struct GlyphComposer {
    // Of a glyph's height. Neighbours share their outlines.
    static constexpr float Overlap = 0.17f;

    void operator()(const Particle& particle, const ParticleLook& whole, std::vector<ParticleLook>& looks) const {
        const PackedText text(particle.CustomData);
        const Vec2 right(whole.Up.y, -whole.Up.x);
        const std::size_t first = looks.size();
        float pen = 0;
        for (int slot = 0, length = text.Length(); slot < length; ++slot) {
            const Sprite* glyph = Symbols.GlyphAt(text.CellAt(slot));
            if (!glyph) continue;
            const float width = glyph->Shape().FullSize.x / glyph->Shape().FullSize.y;
            const float advance = width - Overlap;
            const Vec3 centre = whole.Center + Vec3(right * (pen + advance / 2), 0);
            looks.push_back({glyph, centre, right * width, whole.Up * width, whole.Tint});
            pen += advance;
        }
        for (ParticleLook& look : std::span(looks).subspan(first))
            look.Center -= Vec3(right * (pen / 2), 0);
    }

    SymbolsTextureData Symbols;
};

} // namespace

TextParticleService::TextParticleService(SymbolsTextureData symbols, const CustomParticleSystemsPack& pack)
    : _particleSymbols(std::move(symbols)) {
    _particleSymbols.Initialize();
    GameObject& root = GameObject::Create("Numbers");
    for (const Template<ParticleSystem>& style :
         {pack.DefaultDamageParticleSystem, pack.HeroDamageParticleSystem, pack.HealParticleSystem,
          pack.FireParticleSystem, pack.BloodParticleSystem, pack.ColdParticleSystem, pack.MagicParticleSystem,
          pack.CriticalParticleSystem})
        _particleSystems.emplace_back(Instantiate(style, root))->SetComposer(GlyphComposer{_particleSymbols});
    // Added after the systems, so that it sees each frame's numbers once they have moved.
    root.AddComponent<NumberSpacing>().Keep(_particleSystems);
}

void TextParticleService::SpawnParticle(Vec2 position, std::string_view message, TextParticleTypeEnum type,
                                        float startSize) const {
    ParticleSystem& system = GetTextParticleSystem(type);
    const PackedText text(message, _particleSymbols);
    const Vec2 size = Vec2(text.Length(), 1) * (system.Settings.Size.Max * startSize);
    system.Emit(1, {.Position = ToVector3(position), .StartSize = size, .CustomData = text.Data()});
}

void TextParticleService::SpawnParticle(Vec2 position, int number, TextParticleTypeEnum type, float startSize) const {
    SpawnParticle(position, std::to_string(number), type, startSize);
}

ParticleSystem& TextParticleService::GetTextParticleSystem(TextParticleTypeEnum type) const {
    return *_particleSystems.at(static_cast<std::size_t>(type));
}

} // namespace dravelund
