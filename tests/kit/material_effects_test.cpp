/*
 * Puts two looping image effects on a UI picture and reads the uniform that each one drives from
 * the image's own material, first in mid-stroke and again once the object is inactive. A table
 * gives each effect its component text, uniform, moment and expected range.
 */
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "kit/vfx/material_effects.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

class MaterialEffects : public UiTest {
protected:
    float ValueOf(const char* uniform) { return At<Image>("Picture").OwnMaterial().GetFloat(uniform); }
};

// Each loop is watched at a moment inside its first stroke, and once it is disabled there.
TEST_F(MaterialEffects, ALoopDrivesItsOwnValueAndDisablingPutsItBack) {
    const struct {
        const char* Effect;
        const char* Uniform;
        double Seconds;
        float Low, High;
    } cases[] = {
        {"ShineEffect: {image: ., delay: 0.5, duration: 1, interval: 9, sound: audio/ui/click}", "_Progress", 1, 0.3f,
         0.7f},
        {"GlitchEffect: {image: ., power: 0.6, burst: 1, interval: 9, sound: audio/ui/click}", "_Power", 0.5, 0.6f,
         0.6f},
    };
    for (const auto& [effect, uniform, seconds, low, high] : cases) {
        Show(std::string("Picture: {size: 100, components: [Image, ") + effect + "]}");
        // One second lands half way through the shine's stroke, 0.5 of delay and then 0.5 of its
        // duration of 1, so its progress should be near 0.5.
        RunSeconds(seconds);
        EXPECT_GE(ValueOf(uniform), low) << effect;
        EXPECT_LE(ValueOf(uniform), high) << effect;
        At<Image>("Picture").GetObject().SetActive(false);
        EXPECT_EQ(ValueOf(uniform), 0) << effect;
    }
    // The interval of 9 keeps a second stroke out of the watched time, so each effect asks for its
    // sound once: two warnings in all.
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains("AudioManager is missing.").Times(2))
        << "with nothing to play it on, each stroke's sound is asked for and said to be missing";
}

} // namespace
} // namespace dravelund
