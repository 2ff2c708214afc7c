/*
 * Offers two ways to a thought: a new one made for a mind from a config, and one rebuilt from a
 * saved record. The interface lets callers such as the mind service work without knowing the
 * settings, icons, narratives and modifiers behind it.
 */
#pragma once

#include "meta/hero/thought.h"
#include "meta/hero/thought_generation_config.h"

namespace dravelund {

class HeroData;
class HeroMind;
class MindModifiersRegistry;
class ThoughtIconProvider;
class ThoughtsGenerationSettings;
class ThoughtsNarrativeProvider;

class IThoughtGenerator {
public:
    virtual ~IThoughtGenerator() = default;

    // Uses up one of the mind's texts. It does not put the thought into the mind.
    virtual ThoughtPtr GenerateNewThought(const ThoughtGenerationConfig& config, HeroMind& mind) const = 0;
    // Needs just the hero, not the mind, since the record already says which narrative the thought
    // has and no new one is used up.
    virtual ThoughtPtr GenerateThoughtFrom(const ThoughtStorageData& record, const HeroData& hero) const = 0;
};

class ThoughtGenerator : public IThoughtGenerator {
public:
    ThoughtGenerator(const ThoughtsGenerationSettings& settings, const ThoughtIconProvider& icons,
                     const ThoughtsNarrativeProvider& narratives, const MindModifiersRegistry& modifiers)
        : _settings(settings), _icons(icons), _narratives(narratives), _modifiers(modifiers) {}

    ThoughtPtr GenerateNewThought(const ThoughtGenerationConfig& config, HeroMind& mind) const override;
    ThoughtPtr GenerateThoughtFrom(const ThoughtStorageData& record, const HeroData& hero) const override;

private:
    // The last step for a new thought, but for a restored one it comes before the modifiers.
    void SetContent(Thought& thought, const HeroData& hero) const;

    // All four are held by reference and must outlive the generator.
    const ThoughtsGenerationSettings& _settings;
    const ThoughtIconProvider& _icons;
    const ThoughtsNarrativeProvider& _narratives;
    const MindModifiersRegistry& _modifiers;
};

} // namespace dravelund
