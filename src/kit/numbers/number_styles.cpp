/*
 * Maps characters to glyph cells, moves the starts of numbers off the hero, and reads the
 * templates of the number styles. The character map is built from the symbols, so Initialize has
 * to follow the reading of the fields.
 */
#include "kit/numbers/number_styles.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

#include <cctype>

namespace dravelund {

void SymbolsTextureData::Describe(Fields& fields) {
    fields("symbols", _symbols).Required();
    fields("glyphs", _glyphs);
    fields.Check([this] { return _glyphs.size() == _symbols.size(); }, "needs one glyph for each symbol");
    fields.Check([this] { return _symbols.size() <= ROW_LENGTH * ROW_LENGTH; }, "has room for 100 symbols");
}

void SymbolsTextureData::Initialize() {
    for (int i = 0; i < std::ssize(_symbols); ++i) {
        const int capital = std::toupper(static_cast<unsigned char>(_symbols[i]));
        // Symbol 0 lands in (0, 9) and symbol 13 in (3, 8), which GlyphAt turns back into (9 - 8)
        // * 10 + 3 = 13. Of a symbol listed twice, the later cell wins.
        _charsArray.at(capital) = {i % ROW_LENGTH, ROW_LENGTH - 1 - i / ROW_LENGTH};
    }
}

void HeroClearance::Describe(Fields& fields) {
    fields("offset", Offset);
    fields("radii", Radii);
    fields.Check([this] { return Radii.x >= 0 && Radii.y >= 0; }, "radii must not be below 0");
}

Vec2 HeroClearance::KeepClear(Vec2 wound, Vec2 hero) const {
    // Also keeps a zero radius out of the division below.
    if (Radii.x <= 0 || Radii.y <= 0) return wound;
    const Vec2 centre = hero + Offset;
    // Divided by the radii, the ellipse becomes a unit circle. With radii (2, 1), a wound 1 to the
    // right of the centre scales to (0.5, 0) and is moved to 2 to the right, on the edge.
    const Vec2 scaled = (wound - centre) / Radii;
    const float reach = Length(scaled);
    if (reach >= 1) return wound;
    // One at the very centre goes to the right.
    const Vec2 direction = reach > 1e-4f ? scaled / reach : Vec2(1, 0);
    return centre + direction * Radii;
}

void CustomParticleSystemsPack::Describe(Fields& fields) {
    fields("clearOfHero", ClearOfHero);
    fields("defaultDamageParticleSystem", _defaultDamageParticleSystem).Required();
    fields("heroDamageParticleSystem", _heroDamageParticleSystem).Required();
    fields("healParticleSystem", _healParticleSystem).Required();
    fields("fireParticleSystem", _fireParticleSystem).Required();
    fields("bloodParticleSystem", _bloodParticleSystem).Required();
    fields("coldParticleSystem", _coldParticleSystem).Required();
    fields("magicParticleSystem", _magicParticleSystem).Required();
    fields("criticalParticleSystem", _criticalParticleSystem).Required();
}

} // namespace dravelund
