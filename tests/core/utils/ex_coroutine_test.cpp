/*
 * Checks a slot that holds one run of routines at a time, in turn or side by side, and calls a
 * stop action when the run ends or is replaced; a shared runner is checked as well. Routines add a
 * mark to Notes when they finish, so the string shows what ran, in which order, and where the stop
 * action fell. Slot is owned by Host, which must exist and be active for a run to start.
 */
#include "core/utils/ex_coroutine.h"

#include "core/utils/coroutine_extensions.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using enum ExCoroutine::ExecutionOrder;

class ExCoroutines : public AppTest {
protected:
    std::function<void()> Note(char mark) {
        return [this, mark] { Notes += mark; };
    }
    Routine After(float seconds, char mark) { return Delay(seconds, Note(mark)); }
    // Wraps an empty routine, so there is nothing to wait for and the action runs inside the very
    // call that starts it.
    Routine AtOnce(std::function<void()> action) { return SetOnComplete({}, std::move(action)); }
    Routine OnceFinished(char mark) {
        co_await WaitFor(Slot);
        Notes += mark;
    }

    std::string Notes;
    GameObject& Host = GameObject::Create("Host");
    // Has to stay below Host: members are constructed in the order of their declaration, and this
    // one takes Host.
    ExCoroutine Slot{Host};
};

TEST_F(ExCoroutines, RunInTurnOrSideBySideAndThenStop) {
    for (const auto& [order, expected] : {std::pair{Sequential, "ab."}, {Parallel, "ba."}}) {
        Slot.Start(order, After(1, 'a'), After(0.3f, 'b'));
        Slot.SetOnStop(Note('.'));
        const int frames = RunUntil([&] { return !Slot.IsRunning(); });
        // At 60 frames a second, side by side lasts as long as the longer routine, 60 frames, and
        // in turn lasts 1 + 0.3 seconds, 78 frames.
        EXPECT_NEAR(frames, order == Parallel ? 60 : 78, 1);
        EXPECT_EQ(std::exchange(Notes, ""), expected);
    }
}

TEST_F(ExCoroutines, AReplacedRunCallsItsStopActionOnceAndGoesNoFurther) {
    Slot.Start(Parallel, After(1, 'a'), After(1, 'b'));
    Slot.SetOnStop(Note('.'));
    EXPECT_FALSE(Slot.HasFinished());
    // Replacing the run calls its stop action and discards it. The new run has none, so the Stop
    // below adds no second mark.
    Slot.Start(After(1, 'c'));
    // HasFinished tells that some run has ended, not that the slot is idle, so both can be true.
    EXPECT_TRUE(Slot.IsRunning() && Slot.HasFinished());
    RunSeconds(2);
    Slot.Stop();
    EXPECT_EQ(Notes, ".c");
}

TEST_F(ExCoroutines, ARunThatEndsInsideStartFinishesLikeAnyOther) {
    Slot.Start(AtOnce(Note('a')));
    EXPECT_FALSE(Slot.IsRunning());
    // The run is already over, so the action is called as soon as it is set.
    Slot.SetOnStop(Note('.'));
    EXPECT_EQ(Notes, "a.");

    Slot.Start(Parallel, AtOnce(Note('b')), After(0.1f, 'c'));
    // Here 'c' is still running although 'b' ended inside Start, so this action has to wait for
    // it.
    Slot.SetOnStop(Note('!'));
    RunSeconds(1);
    EXPECT_EQ(Notes, "a.bc!");
}

TEST_F(ExCoroutines, AnInactiveOwnerDropsWhatItRefusesAndKeepsTheStopAction) {
    Slot.Start(After(1, 'a'));
    Slot.SetOnStop(Note('.'));
    Host.SetActive(false);
    // Neither refused start calls the stop action set for 'a'. It is kept until 'd' is accepted,
    // which gives ".d", and the two refusals log one error between them.
    Slot.Start(Parallel, After(1, 'b'));
    EXPECT_EQ(Notes, "");
    Slot.Start(After(1, 'c'));
    EXPECT_EQ(TakeErrors().size(), 1u);

    Host.SetActive(true);
    Slot.Start(After(1, 'd'));
    RunSeconds(3);
    EXPECT_EQ(Notes, ".d");
}

TEST_F(ExCoroutines, ARoutineOrAStopActionMayStartTheNextRun) {
    // The first routine replaces the run it is part of, so the rest of that run is dropped and 'x'
    // never appears.
    Slot.Start(Sequential, AtOnce([&] { Slot.Start(After(0.1f, 'b')); }), AtOnce(Note('x')));
    // By now the slot holds the run of 'b', so this action belongs to it. When 'b' ends, it starts
    // 'c' and sets a new action for that run.
    Slot.SetOnStop([&] {
        Slot.Start(After(0.1f, 'c'));
        Slot.SetOnStop(Note('.'));
    });
    RunSeconds(1);
    EXPECT_EQ(Notes, "bc.");
}

TEST_F(ExCoroutines, AWaitForHoldsARoutineUntilTheFirstRunHasFinished) {
    Slot.Start(After(0.5f, 'a'));
    Host.StartRoutine(OnceFinished('w'));
    RunSeconds(0.25f);
    EXPECT_EQ(Notes, "");
    RunSeconds(0.5f);
    EXPECT_EQ(Notes, "aw");

    Slot.Start(After(1, 'b'));
    Host.StartRoutine(OnceFinished('w'));
    EXPECT_EQ(Notes, "aww") << "a later run is not waited for";
}

TEST_F(ExCoroutines, TheSharedRunnerEndsWithItsScene) {
    WriteContent("scenes/bare", "children: {}");
    CoroutineRunner::Instance().StartRoutine(After(0.1f, 'a'));
    Scenes::Load("scenes/bare");
    // The runner of the old scene is gone and 'a' with it. Instance has to be asked again after a
    // load to get one that lives in the new scene.
    CoroutineRunner::Instance().StartRoutine(After(0.1f, 'b'));
    // Host went with the old scene too, so this start is refused with a warning.
    Slot.Start(After(0.1f, 'c'));
    RunSeconds(1);
    EXPECT_EQ(Notes, "b");
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("owner is missing")));
}

} // namespace
} // namespace dravelund
