/*
 * Runs coroutines, futures and events in a test application stepped frame by frame, and checks
 * above all what happens when an owner ends in the middle of its own work. The fixture's
 * coroutines append to Trace as they run, so an expected string records both the order of steps
 * and where a routine stopped. Started routines advance through RunFrames, while Await drives a
 * task to its end and hands back its result or error.
 */
#include "engine/base/time.h"
#include "engine/routines/future.h"
#include "engine/routines/main_thread.h"
#include "engine/scene/game_object.h"
#include "support/app_test.h"

#include <thread>

namespace dravelund {
namespace {

using testing::ElementsAre;

class Routines : public AppTest {
protected:
    Task<int> Twice(int value, int frames) {
        while (frames-- > 0)
            co_await NextFrame();
        if (value < 0) throw Error("negative");
        co_return 2 * value;
    }

    Routine Mark(std::string name) {
        for (;;) {
            Trace += name;
            co_await NextFrame();
        }
    }

    // Does the action in the middle of its second step.
    Routine Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        Trace += "acted ";
        co_await Mark("nested ");
    }

    std::string Trace;
};

TEST_F(Routines, StartAtOnceAndStepInOrder) {
    StartRoutine(Mark("a"));
    const RoutineHandle second = StartRoutine(Mark("b"));
    StartRoutine(Mark("c"));
    RunFrames();
    second.Stop();
    RunFrames();
    // The three starts give abc, the first frame abc again, and the frame after b is stopped ac.
    EXPECT_EQ(Trace, "abcabcac");
}

TEST_F(Routines, NestingCostsNoFrameAndCarriesResultsAndErrors) {
    const auto sum = [](Task<int> first, Task<int> second) -> Task<int> {
        const int value = co_await first;
        co_return value + co_await second;
    };
    // 2 * 1 after two frames plus 2 * 2 after none: handing a result to the awaiting task adds no
    // frame of its own.
    EXPECT_EQ(Await(sum(Twice(1, 2), Twice(2, 0))), 6);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_THROW(Await(sum(Twice(1, 0), Twice(-1, 1))), Error);

    StartRoutine(IgnoreResult(Twice(-1, 1)));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(Routines, WaitOnTheirOwnClocks) {
    const auto frames = [&](auto wait) {
        const int before = Time::FrameCount();
        Await([](auto awaited) -> Routine { co_await awaited; }(wait));
        return Time::FrameCount() - before;
    };
    Time::SetScale(0.5f);
    // Six real frames of 1/60 second make 0.1 second; at half scale the game clock needs twelve.
    EXPECT_EQ(frames(WaitForSeconds(0.1f)), 12);
    EXPECT_EQ(frames(WaitForSecondsRealtime(0.1)), 6);
    EXPECT_EQ(frames(WaitForSeconds(0)), 1);
    EXPECT_EQ(frames(WaitUntil([] { return true; })), 0);
    EXPECT_EQ(frames(EndOfFrame()), 1);

    // The 5 second step is cut to a third of a second before the scale halves it.
    TestClock->SetStep(5);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.5f / 3);
}

TEST_F(Routines, MayEndTheirOwnHost) {
    auto service = std::make_unique<Owner>();
    service->StartRoutine(Do([&] { service.reset(); }));
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.StartRoutine(Do([&] { hidden.SetActive(false); }));
    GameObject& doomed = GameObject::Create("Doomed");
    doomed.StartRoutine(Do([&] { doomed.Destroy(); }));
    RunFrames(3);
    // Resetting the service or hiding the object lets the running step finish but not enter Mark.
    // Destroy waits for the end of the frame, so the third routine still gets one nested step.
    EXPECT_EQ(Trace, "acted acted acted nested ");

    EXPECT_FALSE(hidden.StartRoutine(Mark("refused")).WasStarted());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Routines, HearFromOtherThreadsUnlessTheOwnerHasGone) {
    const Future<int> answer;
    Owner gone;
    std::thread([&, mine = GetLifetime(), theirs = gone.GetLifetime()] {
        MainThread::Post(theirs, [&] { answer.Resolve(1); });
        MainThread::Post(mine, [&] { answer.Resolve(2); });
    }).join();
    // The thread has been joined, so both posts are queued when the owner ends. Had the first
    // still run, it would have resolved the answer to 1.
    gone.Reset();
    EXPECT_EQ(Await(answer.operator co_await()), 2);
}

TEST(Events, RaiseASnapshotButNeverCallAnEndedOwner) {
    auto event = std::make_unique<Event<int>>();
    Owner first, unsubscribed, ended, late;
    std::string trace;
    event->Subscribe(&first, [&](int round) {
        // Destroys the event inside its own Raise; late must still be called from the snapshot.
        if (round == 2) return event.reset();
        event->Unsubscribe(&unsubscribed);
        ended.Reset();
        event->Subscribe(&late, [&] { trace += "late "; });
    });
    event->Subscribe(&unsubscribed, [&] { trace += "unsubscribed "; });
    event->Subscribe(&ended, [&] { trace += "ended "; });

    event->Raise(1);
    event->Raise(2);
    // In round 1 the snapshot still calls the unsubscribed owner, but not the ended one, and
    // leaves late for round 2.
    EXPECT_EQ(trace, "unsubscribed late ");
}

} // namespace
} // namespace dravelund
