/*
 * Checks a state machine that keeps one state per class. States write a sign and their class name
 * into the story's Notes on entering and leaving, so one string shows the order of the changes.
 */
#include "core/utils/state_machine.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

struct Story : BaseStateMachine {
    std::string Notes;
};

struct Page : IState, IStateEnter, IStateExit {
    explicit Page(Story& story) : Machine(story) {}
    // The type is taken from the object itself, so a derived state writes its own name.
    void OnStateEnter() override { Machine.Notes += "+" + TypeName(typeid(*this)); }
    void OnStateExit() override { Machine.Notes += "-" + TypeName(typeid(*this)); }
    Story& Machine;
};
struct Ending : Page {
    using Page::Page;
};
struct Cover : Page {
    using Page::Page;
    // Moves on without a note, which is why Cover appears only as it is left.
    void OnStateEnter() override { Machine.Enter<Ending>(); }
};

TEST(StateMachine, ExitsBeforeEnteringAndKnowsStatesByTheirOwnClass) {
    Story story;
    story.AddState(std::make_shared<Cover>(story));
    story.AddState(std::make_shared<Ending>(story));
    EXPECT_THROW(story.AddState(std::make_shared<Ending>(story)), Error);

    story.Enter<Cover>();
    // Ending is already active, and is left and entered once more.
    story.Enter<Ending>();
    // Page was never added, although classes derived from it were. The active state is exited
    // before the throw, hence the last "-Ending", and it still remains the active one.
    EXPECT_THROW(story.Enter<Page>(), Error);
    EXPECT_EQ(story.Notes, "-Cover+Ending-Ending+Ending-Ending");
    EXPECT_TRUE(dynamic_cast<Ending*>(story.ActiveState()));
}

} // namespace
} // namespace dravelund
