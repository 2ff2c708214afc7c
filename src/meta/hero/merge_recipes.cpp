/*
 * Decides which sets of thoughts can be merged and works out the configuration of the result.
 * Merge checks the set through IsValidCombination, takes colour, type and rarity from Result, and
 * fills in the energy itself. A new recipe therefore needs its own check, and its own Result only
 * if the default does not suit it.
 */
#include "meta/hero/merge_recipes.h"

#include "engine/content/fields.h"

#include <set>

namespace dravelund {
namespace {

using Thoughts = BaseThoughtMergeRecipe::Thoughts;

// Counts distinct colour values, not how often each occurs. An empty set fails on its size.
bool Are(Thoughts thoughts, std::size_t count, ThoughtType type, std::size_t colorCount) {
    std::set<ThoughtColor> colors;
    for (const ThoughtPtr& thought : thoughts) {
        if (thought->Type != type) return false;
        colors.insert(thought->Colors);
    }
    return thoughts.size() == count && colors.size() == colorCount;
}

// Needs at least one thought, as it divides by their number; Merge ensures this by validating
// first.
float Mean(Thoughts thoughts, auto valueOf) {
    float sum = 0;
    for (const ThoughtPtr& thought : thoughts)
        sum += valueOf(*thought);
    return sum / thoughts.size();
}

float CalculateEnergyMlt(Thoughts thoughts) {
    return Mean(thoughts, [](const Thought& thought) { return thought.EnergyNormalized(); });
}

} // namespace

void BaseThoughtMergeRecipe::Describe(Fields& fields) {
    fields("mergeDustPrice", _mergeDustPrice).AtLeast(0);
}

ThoughtGenerationConfig BaseThoughtMergeRecipe::Merge(Thoughts thoughts) const {
    if (!IsValidCombination(thoughts)) throw Error("Invalid thoughts combination");
    const ThoughtGenerationConfig result = Result(thoughts);
    // The energy that Result gives is replaced by the mean: three full thoughts and three at half
    // give 0.75.
    return {result.Color(), result.Type(), result.Rarity(), CalculateEnergyMlt(thoughts)};
}

ThoughtGenerationConfig BaseThoughtMergeRecipe::Result(Thoughts thoughts) const {
    ThoughtColor colors{};
    for (const ThoughtPtr& thought : thoughts)
        colors = colors | thought->Colors;
    return {colors, ThoughtType::SuperIdea, ThoughtRarity::Rare, 1};
}

bool SixThoughtsMergeRecipe::IsValidCombination(Thoughts thoughts) const {
    return Are(thoughts, 6, ThoughtType::Thought, 1);
}

ThoughtGenerationConfig SixThoughtsMergeRecipe::Result(Thoughts thoughts) const {
    // The mean is taken over the enum's numeric values and rounded: 1, 1, 1, 1, 2, 2 gives 1.33
    // and so 1.
    const float rarity = Mean(thoughts, [](const Thought& thought) { return static_cast<int>(thought.Rarity); });
    return {thoughts.front()->Colors, ThoughtType::Idea, static_cast<ThoughtRarity>(RoundToInt(rarity)), 1};
}

bool FourIdeasMergeRecipe::IsValidCombination(Thoughts thoughts) const {
    // Four ideas with four distinct colours means that none repeats.
    return Are(thoughts, 4, ThoughtType::Idea, 4);
}
bool SixIdeasMergeRecipe::IsValidCombination(Thoughts thoughts) const {
    // Any split of the two colours will do, 5 and 1 as well as 3 and 3.
    return Are(thoughts, 6, ThoughtType::Idea, 2);
}

void ThoughtMergeRecipesRegistry::Describe(Fields& fields) {
    fields("recipes", _recipes).NotEmpty();
}

} // namespace dravelund
