#pragma once

namespace dravelund {

// These numbers, and the names too, are in the save.

// Flags: a super idea has several.
enum class ThoughtColor { Red = 1, Yellow = 2, Green = 4, Blue = 8 };
enum class ThoughtType { Thought, Idea, SuperIdea };
enum class ThoughtRarity { Common, Uncommon, Rare };
enum class AmbitionStatusEnum { Current, Locked, Unlocked };

constexpr int AmbitionCount = 6;
constexpr int StagesPerAmbition = 3;
constexpr int AmbitionStageCount = AmbitionCount * StagesPerAmbition;
constexpr int MindSlotCount = 6;

// The entry for a rarity, whatever number a save may hold for it.
constexpr int IndexOf(ThoughtRarity rarity) {
    return static_cast<int>(static_cast<unsigned>(rarity) % 3);
}

constexpr ThoughtColor operator|(ThoughtColor a, ThoughtColor b) {
    return static_cast<ThoughtColor>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether `colors` has every flag of `wanted`.
constexpr bool HasColor(ThoughtColor colors, ThoughtColor wanted) {
    return (colors | wanted) == colors;
}

} // namespace dravelund
