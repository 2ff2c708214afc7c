#pragma once

#include "kit/numbers/number_styles.h"

#include <string>
#include <string_view>

namespace dravelund {

// Floats short texts up from the field, each as one particle. It puts its eight particle systems into the active scene.
class TextParticleService {
public:
    enum class TextParticleTypeEnum {
        DefaultDamage,
        HeroDamage,
        Heal,
        FireDamage,
        BloodDamage,
        ColdDamage,
        MagicDamage,
        CriticalDamage
    };

    TextParticleService(SymbolsTextureData symbols, const CustomParticleSystemsPack& pack);

    // `startSize` scales the size of that type's system.
    void SpawnParticle(Vec2 position, std::string_view message, TextParticleTypeEnum type, float startSize) const;
    void SpawnParticle(Vec2 position, int number, TextParticleTypeEnum type, float startSize) const;

    ParticleSystem& GetTextParticleSystem(TextParticleTypeEnum type) const;
    // The decimal text; those of 0 to 999 are made once.
    std::string GetString(int value) const;

private:
    static constexpr int CachedStringsCount = 1000;

    std::vector<std::string> _cachedStrings;
    SymbolsTextureData _particleSymbols;
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

} // namespace dravelund
