#include "gameplay/abilities/charges/charge_components.h"
#include "gameplay/abilities/charges/charges_module.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class Charges : public EcsTest {
protected:
    Charges() { StartModules(ChargesSubmoduleInjector()); }

    // More charges than it may hold, as when the maximum was lowered under it.
    Entity Overfull() {
        const Entity holder = NewEntityAt({});
        holder.Set(ChargesComponent{.CurrentCharges = 3, .MaxCharges = 2});
        return holder;
    }
};

TEST_F(Charges, AChangeOfNothingLeavesTheCountAloneAndAnyOtherIsClamped) {
    const Entity still = Overfull();
    const Entity moved = Overfull();
    still.Set(ChangeChargeCountEvent{0});
    moved.Set(ChangeChargeCountEvent{1});
    RunFrames();

    EXPECT_EQ(still.Get<ChargesComponent>().CurrentCharges, 3);
    EXPECT_EQ(moved.Get<ChargesComponent>().CurrentCharges, 2);
}

} // namespace
} // namespace dravelund
