/*
 * Shows short texts and numbers as single particles, each drawn as a row of glyphs. A spawn packs
 * the text's glyph cells into the particle's custom data and emits it from the system of its type;
 * the composer later unpacks the cells and lays the glyphs out about the particle's centre. The
 * service and the composer hold their own copies of the symbols, and one composer serves all the
 * systems.
 */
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
    explicit GlyphComposer(SymbolsTextureData symbols) : _symbols(std::move(symbols)) {
        for (int column = 0; column < 10; ++column)
            for (int row = 0; row < 10; ++row)
                if (const Sprite* glyph = _symbols.GlyphAt({column, row}))
                    _glyphs.at(DigitsOf({column, row})) = {glyph, WidthOf(*glyph)};
    }

    void AddLooks(const Particle& particle, const ParticleLook& whole,
                  std::vector<ParticleLook>& looks) const override {
        // Looks and bounds come from the same walk over the glyphs, so the bounds always match
        // what is drawn.
        ForEachGlyph(particle, whole, [&](const ParticleLook& glyph) { looks.push_back(glyph); });
    }
    void AddBounds(const Particle& particle, const ParticleLook& whole, LookBounds& bounds) const override {
        ForEachGlyph(particle, whole, [&](const ParticleLook& glyph) { bounds.Add(glyph); });
    }

private:
    // Of a glyph's height. Neighbours share their outlines.
    static constexpr float Overlap = 0.17f;

    struct Glyph {
        const Sprite* Image = nullptr;
        float Width = 0; // Of its height.
    };

    // Works in two passes, because the first glyph can be placed only once the length of the whole
    // line is known. Widths are counted in glyph heights until they are multiplied by the
    // particle's own axes.
    void ForEachGlyph(const Particle& particle, const ParticleLook& whole, const auto& action) const {
        // Left unset, since only the first `count` entries are read. PackedText cuts a text to
        // MaxLength, so its cells fit.
        std::array<const Glyph*, PackedText::MaxLength> glyphs; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::size_t count = 0;
        float line = 0;
        PackedText(particle.CustomData).ForEachCell([&](Vec2i cell) {
            // A cell without a glyph is skipped and takes up no room in the line.
            if (const Glyph* glyph = GlyphAt(cell)) {
                glyphs[count++] = glyph;
                line += glyph->Width - Overlap;
            }
        });
        // Up turned a quarter clockwise: (0, 1) gives (1, 0). It keeps the length of Up, so the
        // line turns and grows with the particle.
        const Vec2 right(whole.Up.y, -whole.Up.x);
        float pen = 0;
        for (const Glyph* glyph : std::span(glyphs).first(count)) {
            const float advance = glyph->Width - Overlap;
            // Two glyphs of width 0.67 advance by 0.5 each and make a line of 1, so their centres
            // lie at -0.25 and 0.25 from the middle.
            const Vec3 centre = whole.Center + Vec3(right * (pen + advance / 2), 0) - Vec3(right * (line / 2), 0);
            action(ParticleLook{glyph->Image, centre, right * glyph->Width, whole.Up * glyph->Width, whole.Tint});
            pen += advance;
        }
    }

    static float WidthOf(const Sprite& glyph) { return glyph.Shape().FullSize.x / glyph.Shape().FullSize.y; }
    // A cell's column and row as two decimal digits, as the packed text holds it.
    static std::size_t DigitsOf(Vec2i cell) {
        return (static_cast<std::size_t>(cell.x) * 10) + static_cast<std::size_t>(cell.y);
    }
    // Null for an empty cell.
    const Glyph* GlyphAt(Vec2i cell) const {
        const std::size_t digits = DigitsOf(cell);
        return digits < _glyphs.size() && _glyphs[digits].Image ? &_glyphs[digits] : nullptr;
    }

    SymbolsTextureData _symbols; // Holds the glyphs that the table points at.
    // By their cells' digits, so that a frame's numbers look up their glyphs' widths without dividing.
    std::array<Glyph, 100> _glyphs{};
};

} // namespace

TextParticleService::TextParticleService(SymbolsTextureData symbols, const CustomParticleSystemsPack& pack)
    : _particleSymbols(std::move(symbols)) {
    // Has to come before any text is packed: until then each character maps to cell (0, 0).
    _particleSymbols.Initialize();
    GameObject& root = GameObject::Create("Numbers");
    const auto composer = std::make_shared<const GlyphComposer>(_particleSymbols);
    // The order is a contract: GetTextParticleSystem uses the value of the type as an index into
    // this list, so a new style needs the matching place in both.
    for (const Template<ParticleSystem>& style :
         {pack.DefaultDamageParticleSystem(), pack.HeroDamageParticleSystem(), pack.HealParticleSystem(),
          pack.FireParticleSystem(), pack.BloodParticleSystem(), pack.ColdParticleSystem(), pack.MagicParticleSystem(),
          pack.CriticalParticleSystem()})
        _particleSystems.emplace_back(Instantiate(style, root))->SetComposer(composer);
    // Added after the systems, so that it sees each frame's numbers once they have moved.
    root.AddComponent<NumberSpacing>().Keep(_particleSystems);
    _cachedStrings.reserve(CachedStringsCount);
    // The index of each string is the number that it spells, which GetString relies on.
    for (int value = 0; value < CachedStringsCount; ++value)
        _cachedStrings.push_back(std::to_string(value));
}

void TextParticleService::SpawnParticle(Vec2 position, std::string_view message, TextParticleTypeEnum type,
                                        float startSize) const {
    ParticleSystem& system = GetTextParticleSystem(type);
    const PackedText text(message, _particleSymbols);
    // The width counts the characters kept after the cut: three of them, with a largest size of
    // 0.5 and a startSize of 2, give (3, 1).
    const Vec2 size = Vec2(text.Length(), 1) * (system.Settings.Size.Max * startSize);
    system.Emit(1, {.Position = ToVector3(position), .StartSize = size, .CustomData = text.Data()});
}

void TextParticleService::SpawnParticle(Vec2 position, int number, TextParticleTypeEnum type, float startSize) const {
    // The string from GetString lives until the call returns, which is long enough, as the text is
    // packed into floats before that.
    SpawnParticle(position, GetString(number), type, startSize);
}

std::string TextParticleService::GetString(int value) const {
    // Negative numbers and those past the cache are formatted on each call.
    return value >= 0 && value < CachedStringsCount ? _cachedStrings[static_cast<std::size_t>(value)]
                                                    : std::to_string(value);
}

ParticleSystem& TextParticleService::GetTextParticleSystem(TextParticleTypeEnum type) const {
    // A type without a system makes at() throw instead of reading past the list.
    return *_particleSystems.at(static_cast<std::size_t>(type));
}

} // namespace dravelund
