#pragma once

#include "meta/hero/hero_mind.h"

namespace dravelund {

class HeroesRegistry;
class ICurrencyChangeNotificationService;
class ThoughtsNarrativeProvider;

// The one way to the heroes' minds.
class IMindService {
public:
    virtual ~IMindService() = default;

    virtual bool MindExists(const HeroData& hero) const = 0;
    // A mind is made anew when the whole save is replaced, so keep it by Ref.
    virtual HeroMind& GetHeroMind(HeroData& hero) = 0;

    // Nothing is paid for a thought that the mind does not hold.
    virtual void TurnToDust(HeroMind& mind, ThoughtPtr thought) = 0;
    // Each slotted thought spends one energy on ambition experience, and is lost when it has none left.
    // Returns those that spent some. The caller saves.
    virtual std::vector<ThoughtPtr> FinishRun(HeroData& hero) = 0;
    // For every hero. The caller takes the price.
    virtual void UnlockMindSlot(int slotIdx) = 0;

    // Those of the hero's slotted thoughts, then those of the unlocked ambitions that reach this hero.
    virtual MindModifiers GetUnlockedAndRelevantModifiersFor(const HeroData& hero) const = 0;

    // The first of that kind among them.
    template <class Kind>
    AssetRef<Kind> FindModifier(const HeroData& hero) const {
        for (const auto modifier : GetUnlockedAndRelevantModifiersFor(hero))
            if (const auto found = modifier.As<Kind>()) return found;
        return nullptr;
    }
};

class MindService final : public IMindService, public Owner {
public:
    MindService(IStorageService& storage, ICurrencyChangeNotificationService& currencyChanges,
                const AmbitionsRegistry& ambitions, const ThoughtMergeRecipesRegistry& recipes,
                const IThoughtGenerator& generator, const ThoughtsNarrativeProvider& narratives,
                const HeroesRegistry& heroes, const ThoughtsGenerationSettings& settings);

    bool MindExists(const HeroData& hero) const override { return Find(hero) != nullptr; }
    HeroMind& GetHeroMind(HeroData& hero) override;
    void TurnToDust(HeroMind& mind, ThoughtPtr thought) override;
    std::vector<ThoughtPtr> FinishRun(HeroData& hero) override;
    void UnlockMindSlot(int slotIdx) override;
    MindModifiers GetUnlockedAndRelevantModifiersFor(const HeroData& hero) const override;

private:
    void BuildMinds();
    HeroMind* Find(const HeroData& hero) const;
    std::unique_ptr<HeroMind> CreateHeroMind(HeroData& hero);

    IStorageService& _storage;
    ICurrencyChangeNotificationService& _currencyChangeNotificationService;
    const AmbitionsRegistry& _ambitionsRegistry;
    const ThoughtMergeRecipesRegistry& _recipesRegistry;
    const IThoughtGenerator& _thoughtGenerator;
    const ThoughtsNarrativeProvider& _thoughtsNarrativeProvider;
    const HeroesRegistry& _heroesRegistry;
    const ThoughtsGenerationSettings& _thoughtsGenerationSettings;
    std::vector<std::unique_ptr<HeroMind>> _minds;
};

} // namespace dravelund
