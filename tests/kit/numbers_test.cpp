/*
 * Follows the floating numbers from damage and heal events on entities, through a frame of the
 * world, to the particles that show them. The particles live in the systems under the "Numbers"
 * object, one system for each style, and a style is known only by its system's place among the
 * children. Some tests take the particles out and read them back as text; others leave them alive
 * and measure the looks and boxes they are drawn with. Events must be set before the frame that is
 * to show them.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/particles/particle_system.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/feedback/text_particle_module.h"
#include "kit/numbers/number_styles.h"
#include "kit/numbers/packed_text.h"
#include "kit/vfx_data.h"
#include "shell/storage/providers/preferences_provider.h"
#include "support/vfx_test.h"

namespace dravelund {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class NumbersTest : public VfxTest {
protected:
    // Each call makes another entity at the same spot. Its health is below the maximum, so that
    // the small heals of these tests have room, and high enough to outlast the hits.
    Entity NewTarget() {
        const Entity target = NewEntityAt({2, 0});
        target.Set(HealthComponent{5000});
        target.Set(MaxHealthComponent(9000));
        return target;
    }

    // Runs a frame and takes what it shows, as "style:glyphs".
    std::vector<std::string> Shown() {
        // The order must match that of the particle systems under "Numbers", as the index is the
        // only link between the two. A particle in a system beyond the eighth makes at() throw.
        static constexpr std::array Styles{"plain", "hero", "heal", "fire", "blood", "cold", "magic", "critical"};
        RunFrames();
        std::vector<std::string> shown;
        const auto systems = Scenes::Active().Root().Find("Numbers")->GetComponentsInChildren<ParticleSystem>();
        // The exchange leaves an empty list in the system while the loop walks the old one, so a
        // number is reported by one call only. A test that needs the particles afterwards must run
        // frames itself instead.
        for (std::size_t style = 0; style < systems.size(); ++style)
            for (const Particle& particle : std::exchange(systems[style]->Particles(), {}))
                shown.push_back(Styles.at(style) + (":" + Read(PackedText(particle.CustomData))));
        return shown;
    }

    static std::vector<ParticleSystem*> Systems() {
        std::vector<ParticleSystem*> systems;
        for (const auto& system : Scenes::Active().Root().Find("Numbers")->GetComponentsInChildren<ParticleSystem>())
            systems.push_back(system.Get());
        return systems;
    }

    // The box that each live number is drawn in, over all its glyphs.
    static std::vector<Rect> DrawnBoxes() {
        std::vector<Rect> boxes;
        std::vector<ParticleLook> looks;
        for (ParticleSystem* system : Systems())
            for (const Particle& particle : system->Particles()) {
                // The list is shared by all the particles and has to be emptied for each, or a box
                // would also take in the glyphs of the numbers before it.
                looks.clear();
                system->AddLooksOf(particle, looks);
                // The limits start inside out, so that the first corner replaces both of them.
                Vec2 min(1e9f), max(-1e9f);
                for (const ParticleLook& look : looks) {
                    // Two opposite corners are enough for a quad whose sides run along the axes.
                    const Quad quad = look.ToQuad();
                    for (const Vec3& corner : {quad.Corner, quad.Corner + quad.Right + quad.Up})
                        min = glm::min(min, Vec2(corner)), max = glm::max(max, Vec2(corner));
                }
                boxes.push_back(Rect::Between(min, max));
            }
        return boxes;
    }

    // Turns cells of the symbol sheet back into characters. Rows hold ten cells and are counted
    // down from row 9, so cell x 2, y 8 is (9 - 8) * 10 + 2 = 12, the "C". A cell past the last
    // "T" makes at() throw.
    static std::string Read(const PackedText& text) {
        std::string glyphs;
        for (int slot = 0; slot < text.Length(); ++slot)
            glyphs += std::string_view("0123456789+!CRIT").at((9 - text.CellAt(slot).y) * 10 + text.CellAt(slot).x);
        return glyphs;
    }
};

// The world marks the module's events with an injector that has no effects data.
TEST_F(NumbersTest, TheNumbersEventLastsOneFrame) {
    const Entity marked = NewEntityAt({});
    marked.Set(CreateTextParticleEvent{});
    RunFrames();
    EXPECT_FALSE(marked.Has<CreateTextParticleEvent>());
    EXPECT_THAT(Shown(), IsEmpty()) << "it shows nothing by itself";
}

TEST_F(NumbersTest, HitsAndHealsAreRoundedAndStyledByKind) {
    const Entity target = NewTarget();
    using enum DamageTypeEnum;
    // Halves go to the even neighbour: 12.5 shows 12 and 13.5 shows 14. The fire hit of 0.4 rounds
    // to 0 and shows nothing.
    for (const auto& [damage, type] :
         {std::pair{12.5f, Physical}, {13.5f, Fire}, {0.4f, Fire}, {1234.f, Blood}, {7.f, Cold}, {8.f, Magical}})
        AddDamageEvent(target, {.Damage = damage, .DamageType = type});
    // The same 0.4 that is left out for a target does show on the hero, as a 0.
    AddDamageEvent(Hero, {.Damage = 0.4f});
    // Heals round alike, 1.5 to +2, and the one of 0.5 comes to 0 and is left out.
    NewTarget().Set(ModifyHealthEvent{1.5f});
    NewTarget().Set(ModifyHealthEvent{0.5f});
    // The list runs by style and not by the time of the event, which is why the heal, set last,
    // stands before the fire hit.
    EXPECT_THAT(Shown(), ElementsAre("plain:12", "hero:0", "heal:+2", "fire:14", "blood:1234", "cold:7", "magic:8"));

    // These are fire hits, yet they are expected in the critical style. The text is either the
    // rounded damage or the word, so the checks ask for more than 40 of the one and at least one
    // of the other, not for exact shares.
    for (int i = 0; i < 60; ++i)
        AddDamageEvent(target, {.Damage = 7.2f, .IsCritical = true, .DamageType = Fire});
    const auto criticals = Shown();
    EXPECT_THAT(criticals, Contains("critical:7!").Times(testing::Gt(40)));
    EXPECT_THAT(criticals, Contains("critical:CRIT!"));
}

// With the preference off, the target's wound and heal vanish while the hero's wound stays; once
// the hero is invincible, that goes too.
TEST_F(NumbersTest, TheSwitchLeavesOnlyTheWoundsOfAVulnerableHero) {
    Storage().Preferences().ShowDamageNumbers.SetValue(false);
    AddDamageEvent(NewTarget(), {.Damage = 5});
    NewTarget().Set(ModifyHealthEvent{5});
    AddDamageEvent(Hero, {.Damage = 3});
    EXPECT_THAT(Shown(), ElementsAre("hero:3"));

    Hero.Set(InvincibilityEffectComponent{1});
    AddDamageEvent(Hero, {.Damage = 3});
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(NumbersTest, ACrowdStruckAtOncePacesTheNumbersForGood) {
    const Entity target = NewTarget();
    // Strikes once in each of ten frames and counts the numbers that come out. Since Shown takes
    // the particles away each time, none is counted twice.
    const auto shownInTenFrames = [&] {
        std::size_t count = 0;
        for (int frame = 0; frame < 10; ++frame) {
            AddDamageEvent(target, {.Damage = 1});
            count += Shown().size();
        }
        return count;
    };
    EXPECT_EQ(shownInTenFrames(), 10u);
    // The crowd is 41 separate targets struck in a single frame, and all of their numbers still
    // show. Only afterwards does the same trickle of ten hits give five, one for every two frames,
    // though no particle of the crowd is left alive.
    for (int i = 0; i < 41; ++i)
        AddDamageEvent(NewTarget(), {.Damage = 1});
    EXPECT_THAT(Shown(), SizeIs(41));
    EXPECT_EQ(shownInTenFrames(), 5u);
}

TEST_F(NumbersTest, GlyphsAreDrawnInOrderAboutTheParticle) {
    AddDamageEvent(NewTarget(), {.Damage = 407});
    // Shown would take the particle away before its looks could be read, so the frame is run
    // directly.
    RunFrames();
    // The first system among the children is the plain one.
    ParticleSystem& plain = *Scenes::Active().Root().Find("Numbers")->GetComponentInChildren<ParticleSystem>();
    std::vector<ParticleLook> looks;
    plain.ForEachLook([&](const ParticleLook& look) { looks.push_back(look); });

    ASSERT_THAT(looks, SizeIs(3));
    EXPECT_EQ(looks[0].Image, Content::Load<Sprite>("art/effects/glyphs/4").Get());
    EXPECT_EQ(looks[2].Image, Content::Load<Sprite>("art/effects/glyphs/7").Get());
    EXPECT_LT(looks[0].Center.x, looks[1].Center.x);
    // With three glyphs the middle one stands on the particle itself, so the text is centred and
    // does not start there.
    EXPECT_NEAR(looks[1].Center.x, plain.Particles()[0].Position.x, 1e-4);
}

// A run of hits on one target, of every style, is born in one spot; no two of its numbers may ever read as one.
TEST_F(NumbersTest, NumbersBornAtOneSpotAreDrawnApart) {
    const Entity target = NewTarget();
    using enum DamageTypeEnum;
    for (const auto& [damage, type, critical] : {std::tuple{21.f, Physical, false},
                                                 {14.f, Physical, false},
                                                 {48.f, Physical, false},
                                                 {30.f, Fire, false},
                                                 {16.f, Cold, false},
                                                 {32.f, Physical, true},
                                                 {13.f, Magical, false},
                                                 {30.f, Blood, false},
                                                 {1234.f, Physical, true},
                                                 {7.f, Physical, false}})
        AddDamageEvent(target, {.Damage = damage, .IsCritical = critical, .DamageType = type});
    AddDamageEvent(Hero, {.Damage = 9});
    // All live for these frames, from their birth to their fade.
    for (int frame = 1; frame <= 36; ++frame) {
        // Reading the boxes leaves the particles in place, so the same eleven numbers, ten hits on
        // the target and one on the hero, are followed through all the frames.
        RunFrames();
        std::vector<Rect> boxes = DrawnBoxes();
        ASSERT_THAT(boxes, SizeIs(11));
        // Side by side, about a glyph's width apart: "21" beside "14" must not read "2114".
        for (Rect& box : boxes)
            box.Width += 0.2f;
        // Starting the inner loop after the outer index meets each pair once and never compares a
        // box with itself.
        for (std::size_t one = 0; one < boxes.size(); ++one)
            for (std::size_t other = one + 1; other < boxes.size(); ++other)
                ASSERT_FALSE(boxes[one].Overlaps(boxes[other]))
                    << "numbers " << one << " and " << other << " meet in frame " << frame;
    }
}

// The spacing reads a number's box without laying out its glyphs, and it must be the box that they are drawn in.
TEST_F(NumbersTest, ANumbersBoundsAreThoseOfItsGlyphs) {
    const Entity target = NewTarget();
    // Covers numbers of one to four digits, each as a plain and as a critical hit; the heal below
    // adds one with a plus sign.
    for (const float damage : {7.f, 48.f, 1234.f, 905.f})
        for (const bool critical : {false, true})
            AddDamageEvent(target, {.Damage = damage, .IsCritical = critical});
    NewTarget().Set(ModifyHealthEvent{12});
    AddDamageEvent(Hero, {.Damage = 9});
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        for (ParticleSystem* system : Systems())
            for (const Particle& particle : system->Particles()) {
                std::vector<ParticleLook> looks;
                system->AddLooksOf(particle, looks);
                LookBounds drawn;
                for (const ParticleLook& look : looks)
                    drawn.Add(look);
                // Without a single glyph there would be nothing to compare the bounds with, and
                // the check below would prove nothing.
                ASSERT_THAT(looks, Not(IsEmpty()));
                EXPECT_EQ(system->BoundsOf(particle), drawn.ToRect()) << "in frame " << frame;
            }
    }
}

// A trickle of heals, as from a chalice, shows all that it gives in a few numbers rather than a pile of +1s.
TEST_F(NumbersTest, ATrickleOfHealsIsGatheredIntoAFewNumbers) {
    std::vector<std::string> heals;
    for (int frame = 0; frame < 90; ++frame) {
        // Sixty heals of 1 are followed by thirty quiet frames, so that what is still being
        // gathered has time to come out before the sum is taken.
        if (frame < 60) Hero.Set(ModifyHealthEvent{1});
        std::ranges::copy(Shown(), std::back_inserter(heals));
    }
    int healed = 0;
    // Adds up what follows the plus sign, so "heal:+15" counts 15. A text without one makes find
    // return npos, which wraps to 0 when 1 is added, and stoi then throws on the letters.
    for (const std::string& heal : heals)
        healed += std::stoi(heal.substr(heal.find('+') + 1));
    EXPECT_EQ(healed, 60);
    EXPECT_THAT(heals, SizeIs(testing::Le(4)));
}

// Under a berserk every hit near the hero is a big critical number, which must not bury the hero.
TEST(HeroClearances, MoveAWoundInsideToTheEdgeAndLeaveOthersAlone) {
    // An ellipse centred one unit below the hero, 2 to each side and 4 up and down. The wound at
    // {0, 1} is 2 above that centre, half of the radius, so it is pushed out to 4 above it, at {0,
    // 3}. At the very centre there is no direction to push in, and the expected way out is to the
    // right.
    const HeroClearance clearance{.Offset = {0, -1}, .Radii = {2, 4}};
    const struct {
        Vec2 Wound, Starts;
    } cases[] = {
        {{10, 10}, {10, 10}}, // far away
        {{2, -1}, {2, -1}},   // on the edge
        {{1, -1}, {2, -1}},   // beside the hero
        {{0, 1}, {0, 3}},     // above it
        {{0, -1}, {2, -1}},   // at the very centre
    };
    // Wound and hero are both shifted by 5, which shows that the clearance goes with the hero and
    // is not tied to the origin.
    for (const auto& [wound, starts] : cases)
        EXPECT_THAT(clearance.KeepClear(wound + Vec2(5, 5), {5, 5}), IsAt(starts.x + 5, starts.y + 5));
    // A default clearance moves nothing, not even a wound right at the hero's place.
    EXPECT_THAT(HeroClearance().KeepClear({1, 1}, {1, 1}), IsAt(1, 1));
}

// The hero's own wounds are the ones to see over it.
TEST_F(NumbersTest, OnlyTheHerosOwnNumbersRiseOverTheHero) {
    const HeroClearance& clearance = Vfx->ParticleSystemsPack().ClearOfHero;
    // Half a unit from the hero, so that the clearance has to act on the target's number.
    const Entity target = NewEntityAt(Hero.Get<PositionComponent>().Position() + Vec2(0.5f, 0));
    target.Set(HealthComponent{50});
    AddDamageEvent(target, {.Damage = 5});
    AddDamageEvent(Hero, {.Damage = 3});
    RunFrames();
    const auto systems = Scenes::Active().Root().Find("Numbers")->GetComponentsInChildren<ParticleSystem>();
    const Vec2 hero = Hero.Get<PositionComponent>().Position();
    // Measures the distance from the clearance's centre in radii: below 1 is inside the ellipse
    // and 1 is its edge.
    const auto reach = [&](ParticleSystem& system) {
        return Length((ToFloat2(system.Particles().at(0).Position) - hero - clearance.Offset) / clearance.Radii);
    };
    // Beside the hero, the wound's number would have risen as the hero's own does.
    EXPECT_GT(reach(*systems[0]), reach(*systems[1]) + 0.25f);
}

TEST_F(NumbersTest, ALongTextIsCutAndSurvivesThePacking) {
    SymbolsTextureData symbols = Vfx->ParticleSymbols();
    symbols.Initialize();
    // The text has 26 characters and 23 of them survive: the three ones at its end are cut.
    const PackedText text("9876543210CRIT!+9999999111", symbols);
    // The first value holds three glyphs as pairs of digits, column and then row. The digits lie
    // in row 9, so "987" becomes 99, 89, 79.
    EXPECT_EQ(text.Data()[0].x, 998979);
    // Rebuilt from the packed data alone, as Shown does with a particle's custom data.
    EXPECT_EQ(Read(PackedText(text.Data())), "9876543210CRIT!+9999999");
}

} // namespace
} // namespace dravelund
