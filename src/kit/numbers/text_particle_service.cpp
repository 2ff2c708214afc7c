#include "kit/numbers/text_particle_service.h"

#include "core/utils/math_extensions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "kit/numbers/number_spacing.h"
#include "kit/numbers/packed_text.h"

#include <array>
#include <memory>
#include <span>

namespace dravelund {
namespace {

// Draws a particle as its glyphs, side by side about its centre.
class GlyphComposer final : public ParticleComposer {
public:
    explicit GlyphComposer(SymbolsTextureData symbols) : _symbols(std::move(symbols)) {}

    void AddLooks(const Particle& particle, const ParticleLook& whole,
                  std::vector<ParticleLook>& looks) const override {
        ForEachGlyph(particle, whole, [&](const ParticleLook& glyph) { looks.push_back(glyph); });
    }
    void AddBounds(const Particle& particle, const ParticleLook& whole, LookBounds& bounds) const override {
        ForEachGlyph(particle, whole, [&](const ParticleLook& glyph) { bounds.Add(glyph); });
    }

private:
    // Of a glyph's height. Neighbours share their outlines.
    static constexpr float Overlap = 0.17f;

    void ForEachGlyph(const Particle& particle, const ParticleLook& whole, const auto& action) const {
        std::array<const Sprite*, PackedText::MaxLength> glyphs; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::size_t count = 0;
        float line = 0;
        PackedText(particle.CustomData).ForEachCell([&](Vec2i cell) {
            if (const Sprite* glyph = _symbols.GlyphAt(cell)) {
                glyphs[count++] = glyph;
                line += WidthOf(*glyph) - Overlap;
            }
        });
        const Vec2 right(whole.Up.y, -whole.Up.x);
        float pen = 0;
        for (const Sprite* glyph : std::span(glyphs).first(count)) {
            const float width = WidthOf(*glyph);
            const float advance = width - Overlap;
            const Vec3 centre = whole.Center + Vec3(right * (pen + advance / 2), 0) - Vec3(right * (line / 2), 0);
            action(ParticleLook{glyph, centre, right * width, whole.Up * width, whole.Tint});
            pen += advance;
        }
    }

    // Of its height.
    static float WidthOf(const Sprite& glyph) { return glyph.Shape().FullSize.x / glyph.Shape().FullSize.y; }

    SymbolsTextureData _symbols;
};

} // namespace

TextParticleService::TextParticleService(SymbolsTextureData symbols, const CustomParticleSystemsPack& pack)
    : _particleSymbols(std::move(symbols)) {
    _particleSymbols.Initialize();
    GameObject& root = GameObject::Create("Numbers");
    const auto composer = std::make_shared<const GlyphComposer>(_particleSymbols);
    for (const Template<ParticleSystem>& style :
         {pack.DefaultDamageParticleSystem, pack.HeroDamageParticleSystem, pack.HealParticleSystem,
          pack.FireParticleSystem, pack.BloodParticleSystem, pack.ColdParticleSystem, pack.MagicParticleSystem,
          pack.CriticalParticleSystem})
        _particleSystems.emplace_back(Instantiate(style, root))->SetComposer(composer);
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
