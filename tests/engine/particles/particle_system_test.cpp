/*
 * Checks the particle system by running it for exact lengths of time and then counting particles
 * or inspecting the quads it draws. Make writes a small template into the test content and
 * instantiates it; QuadsOf draws one system into a list of its own. The tests cover emission,
 * pausing and stopping with children, the two spaces, composers, bounds, drawing within the
 * interface and attraction. Expected values follow from the fixture's fixed step, so changing that
 * step changes the counts.
 */
#include "engine/base/random.h"
#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/scene/template.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class ParticleTest : public AppTest {
protected:
    // An eighth of a second is exact in binary, so eight frames add up to one second with no
    // rounding, and particles due on a frame's edge are counted the same on each run.
    ParticleTest() { TestClock->SetStep(0.125); }

    ParticleSystem& Make(std::string_view fields, std::string_view rest = "") {
        // The running number gives each system an address of its own, so one test can make several
        // without overwriting earlier content.
        const std::string address = Format("test/particles{0}", _made++);
        // Doubled braces write literal ones: the fields "rate: 12" give "components:
        // [ParticleSystem: {rate: 12}]". The rest follows on its own line, as further keys of the
        // same object.
        WriteContent(address, Format("components: [ParticleSystem: {{{0}}}]\n{1}", fields, rest));
        return *Instantiate(LoadTemplate<ParticleSystem>(address));
    }

    static std::vector<Quad> QuadsOf(const ParticleSystem& system) {
        DrawList list;
        list.Begin({-100, -100, 200, 200});
        system.Draw(list);
        list.Finish();
        return {list.Quads().begin(), list.Quads().end()};
    }

private:
    int _made = 0;
};

TEST_F(ParticleTest, EmitsWhatItsCycleSaysInTwoSeconds) {
    // The long lifetime lets nothing die before the count. A looping cycle with bursts of 3 and 10
    // gives 13 a second, so 26; the burst due at exactly two seconds is not yet in. Cycles of
    // 0.0625 seconds pass twice a frame, and none of the 32 may be skipped.
    const std::pair<const char*, int> cases[] = {
        {"rate: 12", 12},
        {"rate: 12, loop: true", 24},
        {"rate: 12, loop: true, maxParticles: 5", 5},
        {"rate: 12, playOnAwake: false", 0},
        {"rate: 12, burst: 3, emissionEnabled: false", 0},
        {"burst: 3, bursts: [{time: 0.5, count: 10}], loop: true", 26},
        {"burst: 1, duration: 0.0625, loop: true", 32},
    };
    for (const auto& [fields, count] : cases) {
        const ParticleSystem& system = Make(Format("lifetime: 9, {0}", fields));
        RunSeconds(2);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleTest, PausesStopsAndClearsWithItsChildren) {
    // At a rate of 8 the child emits one particle a frame, so its count tells how many frames it
    // really ran: 4 before the pause, 5 one frame after it.
    ParticleSystem& parent = Make("burst: 1, duration: 0.1, lifetime: 0.2",
                                  "children: {Child: {components: [ParticleSystem: {rate: 8, loop: true}]}}");
    const Ref<ParticleSystem> child = parent.GetObject().Child(0).GetComponent<ParticleSystem>();
    RunFrames(4);
    parent.Pause();
    RunFrames(20);
    EXPECT_EQ(child->ParticleCount(), 4);

    parent.Play();
    RunFrames();
    EXPECT_EQ(child->ParticleCount(), 5);
    EXPECT_FALSE(parent.IsAlive()) << "the end of a pause must not replay what was over";

    // Stop ends the emission but lets living particles age out, so one of the five is left after
    // seven frames; Clear takes that one at once.
    parent.Stop();
    RunFrames(7);
    EXPECT_EQ(child->ParticleCount(), 1);
    parent.Clear();
    EXPECT_FALSE(child->IsAlive());
}

TEST_F(ParticleTest, FollowsItsSpaceAndItsEmittersPose) {
    // Direction 0 is turned upwards by the emitter's 90 degrees. Speed 2 for half a second goes 1
    // unit, or 2 under the emitter's scale. The emitter moves to x = 10 after emitting, which
    // carries along only the particles in local space.
    const std::tuple<const char*, Vec2, float> cases[] = {
        {"space: World", {0, 2}, 2},
        {"space: Local", {10, 2}, 2},
        {"space: World, scalesParticles: false", {0, 1}, 1},
        {"space: Local, scalesParticles: false", {10, 1}, 1},
    };
    for (const auto& [fields, center, size] : cases) {
        ParticleSystem& system =
            Make(Format("direction: 0, spread: 0, speed: 2, {0}", fields), "rotation: 90\nscale: 2");
        system.Emit(1);
        system.GetTransform().SetPosition2D({10, 0});
        RunSeconds(0.5);
        const Quad quad = QuadsOf(system).at(0);
        EXPECT_LT(Length(Vec2(quad.Corner + (quad.Right + quad.Up) / 2.f) - center), 1e-4f) << fields;
        EXPECT_NEAR(Length(quad.Right), size, 1e-4f) << fields;
    }
}

TEST_F(ParticleTest, AHandEmittedParticleCarriesItsDataToItsComposer) {
    ParticleSystem& system = Make("sizeOverLife: [1, 3], colorOverLife: ['#ff0000', '#0000ff'], additive: true");
    struct Copies final : ParticleComposer {
        void AddLooks(const Particle& particle, const ParticleLook& whole,
                      std::vector<ParticleLook>& looks) const override {
            looks.assign(ToInt(particle.CustomData[1].w), whole);
        }
    };
    system.SetComposer(std::make_shared<Copies>());
    // A copy taken before emitting; equal bits at the end show that neither the emission nor the
    // drawing used up a shared random number.
    RandomGenerator untouched = Random::Generator();
    system.Emit(1, {.Position = Vec3(5, 6, 6), .StartSize = Vec2(3, 1), .CustomData = {Vec4(), Vec4(0, 0, 0, 3)}});
    RunSeconds(0.5);

    const std::vector<Quad> quads = QuadsOf(system);
    ASSERT_EQ(quads.size(), 3u);
    // Halfway through its life the size is doubled, so (3, 1) becomes (6, 2), and the corner lies
    // (3, 1) below the centre (5, 6). The tint is midway from red to blue, with no alpha because
    // it is additive.
    EXPECT_EQ(quads[0].Corner, Vec3(2, 5, 6));
    EXPECT_EQ(quads[0].Tint, Vec4(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(Random::Generator().Bits(), untouched.Bits());
}

// The box that crowded particles are kept apart by is that of the quads drawn, to the bit, without building them.
TEST_F(ParticleTest, ItsBoundsAreThoseOfItsQuads) {
    struct Pair final : ParticleComposer {
        void AddLooks(const Particle& particle, const ParticleLook& whole,
                      std::vector<ParticleLook>& looks) const override {
            // The particle emitted by hand below carries a 1 here and gets no looks, so its bounds
            // must be empty rather than a box of no size.
            if (particle.CustomData[0].x != 0) return;
            looks.push_back(whole);
            looks.push_back(whole);
            looks.back().Center += Vec3(whole.Up * 1.5f, 0);
        }
    };
    for (const char* fields : {"", "space: Local, rotation: [-40, 40], spin: 90", "alignToVelocity: true"})
        for (const bool composed : {false, true}) {
            ParticleSystem& system = Make(Format("burst: 4, speed: [1, 3], sizeOverLife: [1, 2], {0}", fields),
                                          "position: [3, 1]\nrotation: 30\nscale: 2");
            if (composed) system.SetComposer(std::make_shared<Pair>());
            system.Emit(1, {.CustomData = {Vec4(1, 0, 0, 0)}});
            RunSeconds(0.25);
            for (const Particle& particle : system.Particles()) {
                std::vector<ParticleLook> looks;
                system.AddLooksOf(particle, looks);
                Vec2 min(1e9f), max(-1e9f);
                for (const ParticleLook& look : looks) {
                    const Quad quad = look.ToQuad();
                    // All four corners count, since in a turned quad any of them may be the
                    // outermost.
                    for (const Vec3& corner : {quad.Corner, quad.Corner + quad.Right, quad.Corner + quad.Up,
                                               quad.Corner + quad.Right + quad.Up})
                        min = glm::min(min, Vec2(corner)), max = glm::max(max, Vec2(corner));
                }
                const std::optional<Rect> bounds = system.BoundsOf(particle);
                ASSERT_EQ(bounds.has_value(), !looks.empty()) << fields;
                if (bounds) EXPECT_EQ(*bounds, Rect::Between(min, max)) << fields << (composed ? ", composed" : "");
            }
        }
}

TEST_F(ParticleTest, InTheInterfaceTheyFadeWithTheirGroup) {
    WriteContent("test/canvas", R"(
transform: RectTransform
components: [Canvas: {}]
children:
  Puff: {components: [CanvasGroup: {alpha: 0.5}, UiParticle: {}, ParticleSystem: {burst: 1, size: 50, color: "#ff0000"}]}
)");
    Instantiate(LoadTemplate("test/canvas"));
    RunFrames(2);
    const Bitmap picture = Display::Photograph();
    // At half alpha the middle is half the red plus half the background. Taking away half of the
    // background, read at a corner, leaves 255 / 2.
    EXPECT_NEAR(picture.At(picture.Size() / 2).r - picture.At({0, 0}).r / 2.0, 128, 2);
}

TEST_F(ParticleTest, EveryAttractedParticleArrivesOnceEvenInLongFrames) {
    ParticleSystem& system = Make(
        "speed: [0, 50], lifetime: [0.6, 1]",
        "children: {Target: {position: [900, 0], components: [ParticleAttractor: {particleSystem: .., delay: 0.5}]}}");
    int arrivals = 0;
    system.GetObject().GetComponentInChildren<ParticleAttractor>()->OnAttracted.Subscribe(this, [&] { ++arrivals; });
    // Two frames make 0.5 seconds, short of the shortest life of 0.6; five make 1.25, beyond the
    // longest of 1. Each particle's end therefore falls inside a frame, and must still be reported
    // once.
    TestClock->SetStep(0.25);
    system.Emit(30);
    RunFrames(2);
    EXPECT_EQ(arrivals, 0);
    // Speed alone covers at most 25 units in this time, so an x beyond 100 shows that the pull has
    // begun.
    EXPECT_GT(std::ranges::max(system.Particles(), {}, [](auto& each) { return each.Position.x; }).Position.x, 100);
    RunFrames(3);
    EXPECT_EQ(arrivals, 30);
    EXPECT_EQ(system.ParticleCount(), 0);
}

} // namespace
} // namespace dravelund
