#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

// What is authored about the numbers that float up from wounds and heals.
namespace dravelund {

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

// The glyphs, as cells (column, row) of a table that fills from its top row, 9, downwards.
class SymbolsTextureData {
public:
    static constexpr int ROW_LENGTH = 10;

    void Describe(Fields& fields);
    // Before the first look-up.
    void Initialize();

    // Letters are listed as capitals. What is not listed is cell (0, 0).
    Vec2i GetTextureCoordinatesByArray(char symbol) const { return _charsArray[static_cast<unsigned char>(symbol)]; }
    // Null for an empty cell.
    const Sprite* GlyphAt(Vec2i cell) const {
        const std::size_t index = (ROW_LENGTH - 1 - cell.y) * ROW_LENGTH + cell.x;
        return index < _glyphs.size() ? _glyphs[index].Get() : nullptr;
    }

private:
    std::string _symbols;
    std::vector<AssetRef<Sprite>> _glyphs; // One for each symbol, all of one height.
    std::array<Vec2i, 256> _charsArray{};
};

// Where, around the hero's feet, a wound would float its number over the hero: such numbers start on its edge instead,
// so that a crowd of hits never hides the hero.
struct HeroClearance {
    void Describe(Fields& fields);
    // From a wound's place on the field to where its number starts.
    Vec2 KeepClear(Vec2 wound, Vec2 hero) const;

    Vec2 Offset;
    Vec2 Radii; // Nothing is kept clear while either is 0.
};

// One particle system for each kind of number. Its `size` is the height of the glyphs.
class CustomParticleSystemsPack {
public:
    void Describe(Fields& fields);

    HeroClearance ClearOfHero;
    const Template<ParticleSystem>& DefaultDamageParticleSystem() const { return _defaultDamageParticleSystem; }
    const Template<ParticleSystem>& HeroDamageParticleSystem() const { return _heroDamageParticleSystem; }
    const Template<ParticleSystem>& HealParticleSystem() const { return _healParticleSystem; }
    const Template<ParticleSystem>& FireParticleSystem() const { return _fireParticleSystem; }
    const Template<ParticleSystem>& BloodParticleSystem() const { return _bloodParticleSystem; }
    const Template<ParticleSystem>& ColdParticleSystem() const { return _coldParticleSystem; }
    const Template<ParticleSystem>& MagicParticleSystem() const { return _magicParticleSystem; }
    const Template<ParticleSystem>& CriticalParticleSystem() const { return _criticalParticleSystem; }

private:
    Template<ParticleSystem> _defaultDamageParticleSystem;
    Template<ParticleSystem> _heroDamageParticleSystem;
    Template<ParticleSystem> _healParticleSystem;
    Template<ParticleSystem> _fireParticleSystem;
    Template<ParticleSystem> _bloodParticleSystem;
    Template<ParticleSystem> _coldParticleSystem;
    Template<ParticleSystem> _magicParticleSystem;
    Template<ParticleSystem> _criticalParticleSystem;
};

} // namespace dravelund
