/*
 * Exercises a hero's mind in a launched game: thoughts in slots and inventory, merging, dust,
 * ambitions, books and the narrative texts. The helpers ask the services for the mind at each
 * call, so a test can carry on after a relaunch and read back what was stored. Refused merges and
 * slot changes log an error and leave the state as it was, and the tests take those errors and
 * check them together with counts and balances. The book presets are checked without a game, on
 * plain book objects.
 */
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"

#include <functional>
#include <optional>
#include <tuple>

namespace dravelund {
namespace {

using enum ThoughtColor;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts from a new launch with an empty inventory and no mind dust, and the exact lists
// and balances rely on that.
class Minds : public GameTest {
protected:
    Minds() { Launch(); }

    static IMindService& Service() { return Resolve<IMindService>(); }
    static WalletProvider& Purse() { return Resolve<IStorageService>().Wallet(); }
    // The reference belongs to the running game, so it is fetched again after a relaunch rather
    // than kept.
    static HeroMind& Mind(std::string_view hero = "orphan") {
        return Service().GetHeroMind(*Content::Load<HeroData>(Format("heroes/{0}/hero", hero)));
    }
    static ThoughtColor ColorOfSlot(int idx) { return Mind().Slots.Slots[idx].Color(); }

    static ThoughtPtr Think(ThoughtColor color, ThoughtType type = ThoughtType::Thought) {
        const ThoughtPtr thought =
            Mind().ThoughtGenerator.GenerateNewThought({color, type, ThoughtRarity::Common, 1}, Mind());
        Mind().Inventory.AddThought(thought);
        return thought;
    }

    static void LayOut(const std::vector<ThoughtColor>& colors, ThoughtType type) {
        std::vector<ThoughtPtr> thoughts;
        thoughts.reserve(colors.size());
        for (const ThoughtColor color : colors)
            thoughts.push_back(Think(color, type));
        // Clears the last layout: four ideas after six thoughts would otherwise share the merger
        // with two old ones.
        Mind().ThoughtsMerger.Reset(Mind().Inventory);
        for (int idx = 0; const ThoughtPtr& thought : thoughts)
            Mind().ThoughtsMerger.SetThoughtToMergerSlot(thought, idx++);
    }

    void SaveAndRelaunch() {
        Resolve<IStorageService>().SaveAll();
        Relaunch();
    }
};

TEST_F(Minds, ThoughtsMoveBetweenSlotsAndKeepTheirPlaceAndNarrative) {
    const ThoughtPtr first = Think(ColorOfSlot(3)), second = Think(ColorOfSlot(3));
    const ThoughtPtr misfit = Think(ColorOfSlot(3) == Red ? Blue : Red);
    Mind().SetThoughtToMindSlot(misfit, 3);
    // The colour would fit slot 3; it is the index 6 that is refused.
    Mind().SetThoughtToMindSlot(first, 6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot assign thought"), HasSubstr("out of range")));

    Mind().SetThoughtToMindSlot(first, 3);
    // The inventory went from [first, second, misfit] to [second, misfit]. The swap puts first
    // back where second was, which gives [first, misfit] and not [misfit, first].
    Mind().SetThoughtToMindSlot(second, 3);
    EXPECT_THAT(Mind().Inventory.Thoughts(), ElementsAre(first, misfit));
    second->SetDidUnlockNarrative();
    misfit->SetDidUnlockNarrative();
    const std::string text = second->NarrativeKey.GetString();

    SaveAndRelaunch();
    const ThoughtPtr slotted = Mind().Slots.Slots[3].GetThought();
    EXPECT_EQ(std::tuple(slotted->Id, slotted->NarrativeKey.GetString()), std::tuple(second->Id, text));
    EXPECT_TRUE(slotted->DidUnlockNarrative);
    // No ambition is unlocked yet, so the slotted thought is the sole source; the two in the
    // inventory add nothing.
    EXPECT_EQ(Service().GetUnlockedAndRelevantModifiersFor(Mind().Hero), slotted->Modifiers());
    ASSERT_EQ(Mind().Inventory.Thoughts().size(), 2u);
    for (const ThoughtPtr& thought : Mind().Inventory.Thoughts())
        EXPECT_EQ(thought->DidUnlockNarrative, thought->Id == misfit->Id);
}

TEST_F(Minds, AMisfitIsLoggedWithTheNamesOfItsColours) {
    const ThoughtColor slot = ColorOfSlot(3);
    std::vector<ThoughtColor> others;
    // The order of this list matters: the message names the colours in the same order. For a Red
    // slot the thought is Yellow and Green.
    for (const ThoughtColor color : {Red, Yellow, Green, Blue})
        if (color != slot) others.push_back(color);
    Mind().SetThoughtToMindSlot(Think(others[0] | others[1], ThoughtType::SuperIdea), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Format("Cannot assign thought with color: {0}, {1} to slot {2}",
                                                           EnumName(others[0]), EnumName(others[1]), EnumName(slot)))));
}

TEST_F(Minds, MergesFollowTheRecipesAndAreOnlyPaidForWhenTheyHappen) {
    using enum ThoughtType;
    // An empty Result stands for a layout without a recipe. Six thoughts of one colour make an
    // idea, and four ideas of four colours make a super idea; in the two failing rows one wrong
    // colour breaks this. Five red ideas and a blue one make a super idea of both colours.
    const struct {
        std::vector<ThoughtColor> Colors;
        ThoughtType From;
        std::optional<std::pair<ThoughtColor, ThoughtType>> Result;
    } cases[] = {{{Red, Red, Red, Red, Red, Red}, Thought, {{Red, Idea}}},
                 {{Red, Red, Red, Red, Red, Blue}, Thought, {}},
                 {{Red, Yellow, Green, Blue}, Idea, {{Red | Yellow | Green | Blue, SuperIdea}}},
                 {{Red, Yellow, Green, Green}, Idea, {}},
                 {{Red, Red, Red, Red, Red, Blue}, Idea, {{Red | Blue, SuperIdea}}}};
    for (const auto& [colors, from, result] : cases) {
        LayOut(colors, from);
        const std::size_t before = Mind().Inventory.Thoughts().size();
        Mind().MergeThoughts();
        // The purse is empty at this point in each round, because an earlier merge spent exactly
        // what was added for it, so a valid recipe fails on the price.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(result ? "Cannot afford" : "No valid merge recipe")));
        EXPECT_EQ(Mind().Inventory.Thoughts().size(), before);
        if (!result) continue;

        Purse().Add(CurrencyEnum::MindDust, Mind().ThoughtsMerger.TryGetValidRecipe()->MergeDustPrice());
        Mind().MergeThoughts();
        const auto& merged = *Mind().Inventory.Thoughts().back();
        EXPECT_EQ(std::pair(merged.Colors, merged.Type), result);
        // In the first round 6 - 6 + 1 leaves one thought, which stays for the following rounds;
        // hence the count relative to before.
        EXPECT_EQ(Mind().Inventory.Thoughts().size(), before - colors.size() + 1);
        EXPECT_EQ(Purse().MindDust().Value(), 0);
    }
}

TEST_F(Minds, AThoughtTurnsToDustOnceAndLeavesTheMerger) {
    LayOut(std::vector(6, Green), ThoughtType::Thought);
    const ThoughtPtr thought = Mind().ThoughtsMerger.GetSlot(2).GetThought();
    Service().TurnToDust(Mind(), thought);
    // The repeat finds the thought gone and must not pay again: the balance equals one DustGain.
    Service().TurnToDust(Mind(), thought);
    EXPECT_EQ(Purse().MindDust().Value(), thought->DustGain);
    // With slot 2 empty five greens remain, which fit no recipe.
    EXPECT_FALSE(Mind().ThoughtsMerger.TryGetValidRecipe());
}

TEST_F(Minds, TheSlotsTakeTheHerosColoursAgainAtEachNewAmbitionStage) {
    const ThoughtColor own = ColorOfSlot(0);
    // A colour that the hero's slot does not have, so that the upgrade has something to restore.
    Mind().Slots.Slots[0].SetThoughtColor(own == Red ? Blue : Red);
    const Ambition& first = Mind().Ambitions.CurrentAmbition();
    Mind().Ambitions.AddExperience(first.GetExperienceRequirement(first.GetStage(0)));
    ASSERT_TRUE(Mind().Ambitions.UpgradeAmbition(&first));
    EXPECT_EQ(ColorOfSlot(0), own);
}

TEST_F(Minds, RunsWearSlottedThoughtsIntoAmbitionExperience) {
    const ThoughtPtr thought = Think(ColorOfSlot(3)), resting = Think(Red);
    Mind().SetThoughtToMindSlot(thought, 3);
    // Read before the first run, since each run takes one energy. With an energy of 3, one run
    // comes before the relaunch and two after it, and the last one empties the slot.
    const int runs = ToInt(thought->CurrentEnergy);
    Service().FinishRun(Mind().Hero);
    SaveAndRelaunch();

    for (int run = 1; run < runs; ++run)
        EXPECT_EQ(Service().FinishRun(Mind().Hero).size(), 1u);
    EXPECT_FALSE(Mind().Slots.Slots[3].IsOccupied());
    EXPECT_EQ(Mind().Ambitions.Experience(), runs * thought->ExperienceGain);
    EXPECT_EQ(Mind().Inventory.Thoughts().at(0)->CurrentEnergy, resting->CurrentEnergy);
}

TEST_F(Minds, AmbitionsAreClaimedInOrderAndThenHoldInRuns) {
    // Both lambdas fetch the mind anew, so they still work after the relaunches, unlike the
    // reference to the first ambition.
    const auto claim = [] { return Mind().Ambitions.UpgradeAmbition(&Mind().Ambitions.CurrentAmbition()); };
    const auto canClaim = [] { return Mind().Ambitions.CanUpgradeAmbition(Mind().Ambitions.CurrentAmbition()); };
    const Ambition& first = Mind().Ambitions.CurrentAmbition();
    Mind().Ambitions.AddExperience(first.GetExperienceRequirement(first.GetStage(2)));
    EXPECT_EQ(Mind().Ambitions.LastReachedAmbitionStage, &first.GetStage(0)) << "one stage is noted at a time";
    while (canClaim())
        claim();

    SaveAndRelaunch();
    EXPECT_EQ(Mind().Ambitions.GetUnlockedAmbitionStagesCount(), 3);
    // Three claimed stages complete the first ambition, and its modifiers then apply.
    EXPECT_EQ(Service().GetUnlockedAndRelevantModifiersFor(Mind().Hero),
              Mind().Ambitions.Ambitions()[0].Data->Modifiers());

    Mind().Ambitions.SetMaxExperience();
    while (canClaim())
        claim();
    SaveAndRelaunch();
    EXPECT_TRUE(Mind().Ambitions.DidUnlockAllAmbitions());
    EXPECT_FALSE(claim());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can upgrade only current")));

    // Another hero gets the modifiers of those ambitions that work on all heroes, in the order of
    // the ambitions.
    MindModifiers shared;
    for (const Ambition& ambition : Mind().Ambitions.Ambitions())
        if (ambition.Data->WorksOnAllHeroes())
            std::ranges::copy(ambition.Data->Modifiers(), std::back_inserter(shared));
    EXPECT_EQ(Service().GetUnlockedAndRelevantModifiersFor(Mind("blot").Hero), shared);
}

TEST_F(Minds, ABookIsKeptUntilItIsReadIntoOneHerosThoughts) {
    Resolve<IBooksService>().AddBook(*Content::Load<BookSo>("mind/books/blue"));
    const std::string quote = Resolve<IBooksService>().GetOwnedBooks().at(0).NarrativeKey.GetString();
    SaveAndRelaunch();

    // Copied by value, because reading the book removes it from the owned list.
    const Book book = Resolve<IBooksService>().GetOwnedBooks().at(0);
    EXPECT_EQ(book.NarrativeKey.GetString(), quote);
    const std::size_t count = Resolve<IBooksService>().UseBook(book, Mind("blot")).size();
    // No SaveAll here: UseBook has to store the removal and the new thoughts by itself.
    Relaunch();
    EXPECT_TRUE(Resolve<IBooksService>().GetOwnedBooks().empty() && Mind().Inventory.Thoughts().empty());
    EXPECT_EQ(Mind("blot").Inventory.Thoughts().size(), count);
    EXPECT_EQ(Mind("blot").Inventory.Thoughts().at(0)->Colors, Blue);
}

TEST(BookPresets, EachReplacesBothListsWithItsRecipesAtFullEnergy) {
    using Line = std::tuple<ThoughtType, ThoughtRarity, float>;
    constexpr auto T = ThoughtType::Thought, I = ThoughtType::Idea;
    constexpr auto C = ThoughtRarity::Common, U = ThoughtRarity::Uncommon, R = ThoughtRarity::Rare;
    const struct {
        std::function<void(BookSo&)> Apply;
        std::optional<ThoughtColor> Color;
        std::vector<Line> Recipes;
        std::vector<std::pair<int, float>> Counts;
    } presets[] = {
        {[](BookSo& book) { book.SetColorBookConfiguration(Green); },
         Green,
         {{T, C, 0.2f}, {T, U, 0.5f}, {T, R, 0.2f}, {I, C, 0.05f}, {I, U, 0.05f}, {I, R, 0.05f}},
         {{1, 0.5f}, {2, 0.5f}}},
        {&BookSo::SetBookConfiguration1, std::nullopt, {{T, C, 0.7f}, {T, U, 0.2f}, {T, R, 0.1f}}, {{1, 1.f}}},
        {&BookSo::SetBookConfiguration2,
         std::nullopt,
         {{T, C, 0.1f}, {T, U, 0.5f}, {T, R, 0.3f}, {I, C, 0.05f}, {I, U, 0.05f}, {I, R, 0.05f}},
         {{1, 1.f}}},
        {&BookSo::SetBookConfiguration3,
         std::nullopt,
         {{T, C, 0.1f}, {T, U, 0.2f}, {T, R, 0.5f}, {I, C, 0.666f}, {I, U, 0.666f}, {I, R, 0.666f}},
         {{2, 1.f}}},
    };
    for (const auto& preset : presets) {
        BookSo book;
        book.SetBookConfiguration3(); // Lists to be replaced, not added to.
        preset.Apply(book);
        std::vector<Line> recipes;
        for (const auto& [config, weight] : book.RandomThoughts()) {
            recipes.emplace_back(config.Type(), config.Rarity(), weight);
            EXPECT_EQ(config.EnergyMlt(), 1);
            EXPECT_EQ(config.RandomColor(), !preset.Color);
            if (preset.Color) EXPECT_EQ(config.Color(), *preset.Color);
        }
        // Lists are compared in order. Configuration 1 over the six recipes set beforehand must
        // leave three, not nine.
        EXPECT_EQ(recipes, preset.Recipes);
        std::vector<std::pair<int, float>> counts;
        counts.reserve(book.ThoughtsCount().size());
        for (const auto& [count, weight] : book.ThoughtsCount())
            counts.emplace_back(count, weight);
        EXPECT_EQ(counts, preset.Counts);
    }
}

TEST_F(Minds, TheTextsOfAPoolAreGatheredUpToTheFirstOneThatALanguageLacks) {
    // Number 3 is missing in both languages, so gathering stops after 2 and the fourth text is not
    // reached. The yellow text is in English alone, and so is left out.
    WriteContent("text/en/test_thoughts", R"(
thoughts.test.1.red.thought.common.1: One
thoughts.test.1.red.thought.common.2: Two
thoughts.test.1.red.thought.common.4: Four
thoughts.test.18.yellow.idea.rare.1: Last
)");
    WriteContent("text/es/test_thoughts", R"(
thoughts.test.1.red.thought.common.1: Uno
thoughts.test.1.red.thought.common.2: Dos
thoughts.test.1.red.thought.common.4: Cuatro
)");
    Relaunch();
    HeroThoughts thoughts;
    const auto pool = [&](int ambition, int stage, ThoughtType type, ThoughtRarity rarity,
                          ThoughtColor color) -> NarrativePool& {
        return thoughts.Get(ambition).Get(stage).Get(type).Get(rarity).Get(color);
    };
    // A key left in the pool shows that Populate replaces what was there.
    pool(0, 0, ThoughtType::Thought, ThoughtRarity::Common, ThoughtColor::Red) = {LocalizationKey("stale")};
    thoughts.Populate("test");
    EXPECT_THAT(pool(0, 0, ThoughtType::Thought, ThoughtRarity::Common, ThoughtColor::Red),
                ElementsAre(LocalizationKey("thoughts.test.1.red.thought.common.1"),
                            LocalizationKey("thoughts.test.1.red.thought.common.2")));
    // Stages are numbered on through the ambitions, three to each: 5 * 3 + 2 + 1 gives the 18 of
    // the key.
    EXPECT_TRUE(pool(5, 2, ThoughtType::Idea, ThoughtRarity::Rare, ThoughtColor::Yellow).empty()) << "Spanish lacks it";
    EXPECT_TRUE(pool(0, 0, ThoughtType::Idea, ThoughtRarity::Common, ThoughtColor::Red).empty());
    // Index 7 is past the two gathered texts and still yields one of them.
    EXPECT_EQ(thoughts.GetNarrative(0, 0, ThoughtType::Thought, ThoughtRarity::Common, ThoughtColor::Red, 7).GetKey(),
              "thoughts.test.1.red.thought.common.2");
}

// Seen from outside, texts can be out of reach for reasons that no one can foresee.
class UnreachableNarratives : public ThoughtsNarrativeProvider {
public:
    // GetNarrativeFor asks for the hero's texts through this method, so the throw happens inside
    // the call under test.
    const HeroThoughts* GetThoughtsFor(const HeroData& /*hero*/) const override {
        throw Error("The texts are out of reach");
    }
};

TEST_F(Minds, ANarrativeThatCannotBeHadReadsCensoredAndSaysWhy) {
    const HeroData& orphan = *Content::Load<HeroData>("heroes/orphan/hero");
    const Thought thought("id", Blue, ThoughtType::Thought, ThoughtRarity::Common, 0, 0, 0, 0, 3, 3, 0, 0, false);
    // The same thought gets a real key from the real provider, so the censored results below are
    // due to the provider and not the thought.
    EXPECT_EQ(
        Content::Load<ThoughtsNarrativeProvider>("mind/narratives/provider")->GetNarrativeFor(orphan, thought).GetKey(),
        "thoughts.orphan.blue.1");

    const struct {
        std::string Case;
        std::unique_ptr<ThoughtsNarrativeProvider> Texts;
        std::string Error;
    } cases[] = {{"no pools", std::make_unique<ThoughtsNarrativeProvider>(), "Missing hero thoughts orphan"},
                 {"a failure", std::make_unique<UnreachableNarratives>(), "The texts are out of reach"}};
    for (const auto& [name, texts, error] : cases) {
        // Neither failure reaches the caller: the key is replaced and the reason goes to the log.
        EXPECT_EQ(texts->GetNarrativeFor(orphan, thought).GetKey(), "CENSORED") << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << name;
    }
}

} // namespace
} // namespace dravelund
