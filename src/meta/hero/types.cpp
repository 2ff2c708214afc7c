/*
 * Registers the asset classes of the hero's meta game with the type system in one call, grouped by
 * the registry or provider they belong with.
 */
#include "meta/hero/types.h"

#include "meta/hero/ambition_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/characters_shop_registry.h"
#include "meta/hero/merge_recipes.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/thought_icon_provider.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "meta/hero/thoughts_narrative_provider.h"

namespace dravelund {

void RegisterHeroMetaTypes() {
    // ThoughtsIconsByGrade, ThoughtStatsValues and HeroThoughts are not listed: they are held by
    // value inside these three and have their fields described as part of them.
    Types::Add<ThoughtIconProvider, ThoughtsGenerationSettings, ThoughtsNarrativeProvider>();
    // The concrete recipes are listed beside their registry, while the BaseThoughtMergeRecipe they
    // are used through is not.
    Types::Add<ThoughtMergeRecipesRegistry, SixThoughtsMergeRecipe, FourIdeasMergeRecipe, SixIdeasMergeRecipe>();
    Types::Add<MindModifiersRegistry, StatMindModifier, PolymathMindModifier, ExtraAmbitionExperienceMindModifier>();
    // More mind modifiers, continuing the list begun with MindModifiersRegistry above.
    Types::Add<PermanentAbilityMindModifier, ReplaceAbilityMindModifier, ChainSawUpgradeModifier,
               EnableFlamethrowerThreeSidesMindModifier, IceLanceFlyBackModifier, MassiveBlizzardZoneMindModifier,
               Revolver360MindModifier, DashCooldownReductionMindModifier, ExtraDashMindModifier,
               VarerozDecoyDashMindModifier, ExtraAbilitySelectionMindModifier, ExtraLifeSelectionMindModifier,
               ExtraGoldMindModifier, LoveMindModifier, IceHeartMindModifier, MeltMindModifier,
               SlowEnemiesMindModifier>();
    Types::Add<AmbitionsRegistry, AmbitionSo, CurrencyAmbitionStageReward>();
    Types::Add<BooksRegistry, BookSo, BookNarrativeProvider>();
    Types::Add<CharactersShopRegistry>();
}

} // namespace dravelund
