#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "support/app_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/rewards/reward_screen.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays until the test confirms it, and writes what it does to the shared trace.
class ConfirmedSequence : public BaseRewardSequence {
public:
    // The trace and list are kept as plain pointers, so the vectors passed in must outlive the
    // sequence.
    static Ref<ConfirmedSequence> Create(std::string name, std::vector<std::string>& trace,
                                         std::vector<ConfirmedSequence*>& playing) {
        const Ref<ConfirmedSequence> sequence = GameObject::Create(name).AddComponent<ConfirmedSequence>();
        sequence->_name = std::move(name);
        sequence->_trace = &trace;
        sequence->_playing = &playing;
        return sequence;
    }

    void SetShown(bool shown) override {
        _trace->push_back((shown ? "show " : "hide ") + _name);
        BaseRewardSequence::SetShown(shown);
    }
    Routine RewardSequenceCoroutine() override {
        // Entries are never removed, so the list's size is the number of sequences started so far
        // and its back is the latest.
        _playing->push_back(this);
        co_await WaitUntil([this] { return Confirmed; });
        _trace->push_back("confirmed " + _name);
    }

    bool Confirmed = false;

private:
    std::string _name;
    std::vector<std::string>* _trace = nullptr;
    std::vector<ConfirmedSequence*>* _playing = nullptr;
};

class RewardScreen : public AppTest {
protected:
    static std::string Name(const BaseReward& reward) {
        // The cast drops the fraction, so 100.9 gold is named "gold 100", in line with the 100
        // announced for it.
        if (const auto* currency = std::get_if<CurrencyReward>(&reward))
            return "gold " + std::to_string(static_cast<int>(currency->Value));
        if (std::holds_alternative<BookReward>(reward)) return "book";
        if (std::holds_alternative<UnlockedHeroReward>(reward)) return "hero";
        throw Error("no sequence for this reward");
    }

    // Confirms the sequence on screen and lets a frame pass.
    void Confirm() {
        ASSERT_FALSE(Playing.empty());
        Playing.back()->Confirmed = true;
        RunFrames();
    }

    // Reading empties the queue, so a later call returns only what was announced in between.
    std::vector<CurrencyChangeData> Pending() {
        std::vector<CurrencyChangeData> pending;
        while (auto change = Changes.TryPopCurrencyChange())
            pending.push_back(*change);
        return pending;
    }

    std::vector<std::string> Trace;
    std::vector<ConfirmedSequence*> Playing;
    MainMenuContext Context;
    CurrencyChangeNotificationService Changes;
    // Declared last because it is built from the context and the change service above; it is also
    // destroyed before them.
    RewardRequestQueue Screen{Context, Changes, [this](const BaseReward& reward) -> Ref<BaseRewardSequence> {
                                  return ConfirmedSequence::Create(Name(reward), Trace, Playing);
                              }};
};

TEST_F(RewardScreen, PlaysInOrderAndAnnouncesCurrencyOnlyAfterTheLockIsFree) {
    Screen.ShowRewards({UnlockedHeroReward{}, CurrencyReward{CurrencyEnum::Gold, 100.9f}, BookReward{}});
    EXPECT_FALSE(Context.OverlayNotificationLock().Value()) << "the lock was taken before the request returned";
    // All three sequences are made and hidden during the call itself; none is shown until a frame
    // has run.
    EXPECT_THAT(Trace, ElementsAre("hide hero", "hide gold 100", "hide book")) << "shown before the request returned";
    RunFrames();
    EXPECT_TRUE(Context.OverlayNotificationLock().Value());
    // Each Confirm relies on the frame before it having started the next sequence. Otherwise it
    // would confirm the same one again and the trace would fall short.
    Confirm();
    Confirm();
    EXPECT_THAT(Pending(), IsEmpty()) << "announced before the book was confirmed";
    Confirm();
    EXPECT_THAT(Trace, ElementsAre("hide hero", "hide gold 100", "hide book", "show hero", "confirmed hero",
                                   "hide hero", "show gold 100", "confirmed gold 100", "hide gold 100", "show book",
                                   "confirmed book", "hide book"));
    EXPECT_FALSE(Context.OverlayNotificationLock().Value());
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Amount, 100);
}

TEST_F(RewardScreen, WaitsForAnotherOverlayAndTakesTurnsWithOtherRequests) {
    // The test holds the lock itself, in place of another overlay, so both requests have to wait.
    Context.EnableNotificationLock();
    std::vector<std::string> callbacks;
    Screen.ShowReward(CurrencyReward{CurrencyEnum::Gold, 10}, [&] {
        callbacks.push_back("first");
        EXPECT_TRUE(Context.OverlayNotificationLock().Value()) << "the callback comes before the lock is freed";
    });
    Screen.ShowReward(BookReward{}, [&] { callbacks.push_back("second"); });
    RunFrames(3);
    EXPECT_THAT(Playing, IsEmpty()) << "played over another overlay";

    Context.DisableNotificationLock();
    RunFrames();
    // Both requests were waiting for the same lock, yet only one may take it when it comes free.
    ASSERT_EQ(Playing.size(), 1u) << "the two requests overlap";
    Confirm();
    EXPECT_THAT(callbacks, ElementsAre("first"));
    // The second request needs one more frame, as it can take the lock only after the first has
    // let it go.
    RunFrames();
    ASSERT_EQ(Playing.size(), 2u);
    Confirm();
    EXPECT_THAT(callbacks, ElementsAre("first", "second"));
    EXPECT_FALSE(Context.OverlayNotificationLock().Value());
}

TEST_F(RewardScreen, AnEmptyRequestTakesAndFreesTheLock) {
    int changes = 0;
    Context.OverlayNotificationLock().Subscribe(this, [&](bool) { ++changes; }, false);
    Screen.ShowRewards({});
    RunFrames();
    // One change is the taking of the lock and the other its release; a request with nothing to
    // play still goes through both.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Context.OverlayNotificationLock().Value());
}

TEST_F(RewardScreen, AKindWithoutASequenceFailsTheRequesterAndTouchesNothing) {
    // The gold comes first and does have a sequence, yet it must not play or be announced: one
    // unsupported reward fails the whole request.
    EXPECT_THROW(Screen.ShowRewards({CurrencyReward{CurrencyEnum::Gold, 5}, EyeOfTrueSightProductReward{}}), Error);
    RunFrames();
    EXPECT_FALSE(Context.OverlayNotificationLock().Value());
    EXPECT_THAT(Playing, IsEmpty());
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(RewardScreen, TheFlashShrinksAndFadesOntoTheReward) {
    const Ref<Image> flash = GameObject::Create("Flash").AddComponent<Image>();
    flash->SetColor(Color(0.2f, 0.4f, 0.6f, 0));
    StartRoutine(PlayRewardFlash(flash, 30, 1.5f));
    // Checked before any frame runs: starting the routine at once makes the fully transparent
    // image opaque.
    EXPECT_FLOAT_EQ(flash->GetColor().A, 1);
    // Half of the 1.5 seconds leaves half of each value, 15 of the scale of 30 and 0.5 of the
    // opacity. The tolerances allow for whole frames.
    RunSeconds(0.75);
    EXPECT_NEAR(flash->GetTransform().LocalScale().x, 15, 0.5f);
    EXPECT_NEAR(flash->GetColor().A, 0.5f, 0.02f);
    // This makes 1.75 seconds in all, past the end, so scale and opacity must rest at exactly zero
    // and not run below it.
    RunSeconds(1);
    EXPECT_EQ(flash->GetTransform().LocalScale(), Vec3(0));
    EXPECT_FLOAT_EQ(flash->GetColor().A, 0);
    EXPECT_FLOAT_EQ(flash->GetColor().R, 0.2f) << "the flash keeps its colour";
}

} // namespace
} // namespace dravelund
