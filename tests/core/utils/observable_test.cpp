/*
 * Checks when a value calls its subscribers, and what later ones see if an earlier one changes it
 * again.
 */
#include "core/utils/observable.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

TEST(Observable, TellsOfChangesOnlyAndUntilTheOwnerEnds) {
    Observable<float> value;
    std::vector<std::string> seen;
    Owner owner;
    value.Subscribe(&owner, [&](float now) { seen.push_back(ToText(now)); });
    // The "0" comes from Subscribe, which reports the current value unless passed false. After it,
    // -0 equals 0, and a repeated NaN counts as no change although it never equals itself.
    for (const float next : {-0.f, 2.f, 2.f, NAN, NAN})
        value.SetValue(next);
    owner.Reset();
    value.SetValue(3);
    EXPECT_THAT(seen, ElementsAre("0", "2", "NaN"));
}

TEST(Observable, LaterObserversSeeOnlyTheValueThatAnEarlierOneSet) {
    Observable<int> value;
    std::vector<int> seen;
    Owner owner;
    value.Subscribe(&owner, [&](int now) { value.SetValue(std::min(now, 10)); }, false);
    value.Subscribe(&owner, [&](int now) { seen.push_back(now); }, false);
    value.SetValue(99);
    // The first observer sets 10 while 99 is being announced, which tells this one 10. The outer
    // round then goes on and passes it the current value, 10 again.
    EXPECT_THAT(seen, ElementsAre(10, 10));
}

} // namespace
} // namespace dravelund
