/*
 * Shows the roulette alone and tests it from two sides: the order of cards its highlight would run
 * over, and a whole spin played as routines. Both tests use the view that the fixture's
 * constructor puts up, and they judge a card turned by whether its Back object is active. The spin
 * test lets the cards come to the front before it starts the selection, then measures time from
 * the moment a card's back appears.
 */
#include "engine/content/content.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/roulette/roulette_reward_item.h"
#include "support/ui_test.h"
#include "ui/menu/upgrade/roulette_view.h"

#include <set>

namespace dravelund {
namespace {

class Roulette : public UiTest {
protected:
    Roulette() { Show("Roulette: {like: ui/menu/roulette/roulette}"); }

    RouletteView& View() const { return At<RouletteView>("Roulette"); }
    std::vector<GameObject*> Cards() const { return At("Roulette/Root/Cards").GetObject().Children(); }
    std::vector<GameObject*> Turned() const {
        std::vector<GameObject*> turned;
        for (GameObject* card : Cards())
            if (card->Find("Back")->ActiveSelf()) turned.push_back(card);
        return turned;
    }
};

TEST_F(Roulette, TheHighlightRunsOverEveryCardAndAFewMore) {
    // The length may differ from call to call, anywhere from 6 to 11, so many sequences are drawn
    // instead of one.
    for (int spin = 0; spin < 200; ++spin) {
        const std::vector<Ref<RouletteItemView>> sequence = View().GetElementsSequence();
        ASSERT_GE(sequence.size(), 6u);
        ASSERT_LE(sequence.size(), 11u);
        // The set drops repeats: a sequence of 9 that shows three cards twice still counts 6 here.
        std::set<const RouletteItemView*> cards;
        for (const Ref<RouletteItemView>& card : sequence)
            cards.insert(card.Get());
        EXPECT_EQ(cards.size(), 6u) << "a card was left out";
    }
}

TEST_F(Roulette, TheSpinTurnsOverOneCardWithTheWinAndEndsHalfASecondLater) {
    const AssetRef<BaseRouletteRewardItem> hoard = Content::Load<BaseRouletteRewardItem>("rewards/roulette/hoard");
    View().ForceSetRotate();
    StartRoutine(View().RotateItemsToFront());
    RunSeconds(0.5);
    const RoutineHandle spin = StartRoutine(View().ShowSelectionAnimation(hoard));
    RunUntil([this] { return !Turned().empty(); }, 10);
    ASSERT_EQ(Turned().size(), 1u);
    EXPECT_EQ(Turned()[0]->Find("Back/Frame/Icon")->GetComponent<Image>()->GetSprite(), hoard->Icon());
    EXPECT_EQ(Turned()[0]->Find("Back/Name")->GetComponent<Label>()->Text(), "A hoard")
        << "the win is named in words too";
    // Time is counted from the first frame with a back showing, so the routine must end between
    // 0.6 and 0.9 seconds after it.
    RunSeconds(0.6); // the flip's second half, and most of the wait after it
    EXPECT_TRUE(spin.IsRunning()) << "it ended before its half second";
    RunSeconds(0.3);
    EXPECT_FALSE(spin.IsRunning());
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains("AudioManager is missing.").Times(1))
        << "with nothing to play it on, its sound is asked for once and said to be missing";
}

} // namespace
} // namespace dravelund
