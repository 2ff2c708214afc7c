#pragma once

#include "meta/hero/thought.h"
#include "meta/hero/thought_generation_config.h"

#include <span>

namespace dravelund {

// Decides whether some thoughts can be merged, and into what. The result is as worn as they were on average.
class BaseThoughtMergeRecipe : public Asset {
public:
    using Thoughts = std::span<const ThoughtPtr>;

    void Describe(Fields& fields) override;

    virtual bool IsValidCombination(Thoughts thoughts) const = 0;
    // Throws unless they are one.
    ThoughtGenerationConfig Merge(Thoughts thoughts) const;
    int MergeDustPrice() const { return _mergeDustPrice; }

private:
    int _mergeDustPrice = 0;

    // Unless overridden, a rare super idea of all their colours.
    virtual ThoughtGenerationConfig Result(Thoughts thoughts) const;
};

// Six thoughts of one colour make an idea of their mean rarity.
class SixThoughtsMergeRecipe : public BaseThoughtMergeRecipe {
public:
    bool IsValidCombination(Thoughts thoughts) const override;

private:
    ThoughtGenerationConfig Result(Thoughts thoughts) const override;
};

// One idea of each colour.
class FourIdeasMergeRecipe : public BaseThoughtMergeRecipe {
public:
    bool IsValidCombination(Thoughts thoughts) const override;
};

// Six ideas of two colours.
class SixIdeasMergeRecipe : public BaseThoughtMergeRecipe {
public:
    bool IsValidCombination(Thoughts thoughts) const override;
};

class ThoughtMergeRecipesRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<BaseThoughtMergeRecipe>>& Recipes() const { return _recipes; }

private:
    std::vector<AssetRef<BaseThoughtMergeRecipe>> _recipes;
};

} // namespace dravelund
