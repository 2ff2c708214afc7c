/*
 * Checks that curves and gradients are read from each form of text and evaluate to worked values.
 * A row holds the text, a time and the value expected there.
 */
#include "engine/animation/keyframes.h"
#include "engine/content/fields.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using KeyframesTest = AppTest;

template <class T>
T Parse(std::string_view yaml) {
    static const Source source{"curve", "curve"};
    T value;
    ReadValue(value, ParseYaml(yaml, source));
    return value;
}

TEST_F(KeyframesTest, EveryWrittenFormEvaluates) {
    // A list is spread evenly over 0 to 1, so in [0, 4, 2] the 4 stands at 0.5. Times outside the
    // keys take the value at the nearer end, and NaN takes the first. Keys may be written in any
    // order. Smooth at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and Step holds a value until
    // the next key.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 0.7f, 3},
        {"[]", 0.5f, 0},
        {"[0, 4, 2]", 0.25f, 2},
        {"[0, 4, 2]", 0.75f, 3},
        {"[1, 4, 2]", -1, 1},
        {"[1, 4, 2]", 9, 2},
        {"[1, 4, 2]", NAN, 1},
        {"{4: 10, 2: 0}", 3, 5},
        {"{0: 0, 1: 1, ease: Smooth}", 0.25f, 0.15625f},
        {"{0: 0, 1: 1, 2: 5, ease: Step}", 1.9f, 1},
        {"{0: 0, 1: 1, 4: 4, ease: Spline}", 1.5f, 1.5f},
        {"{0: 0, 1: 1, 2: 0, ease: Spline}", 0.5f, 0.625f},
    };
    for (const auto& [yaml, time, value] : cases)
        EXPECT_FLOAT_EQ(Parse<AnimationCurve>(yaml).Evaluate(time), value) << yaml << " at " << time;

    // The part after the slash is the alpha, which is blended along with the colour.
    EXPECT_EQ(Parse<Gradient>("['#ff0000', '#0000ff/0']").Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_THAT(ErrorOf([] { Parse<AnimationCurve>("{soon: 1}"); }), testing::HasSubstr("soon"));
}

} // namespace
} // namespace dravelund
