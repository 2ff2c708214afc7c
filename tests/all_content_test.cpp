#include "content_use.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "shell/widgets/orientation/backers.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using AllContent = AppTest;

TEST_F(AllContent, LoadsPassesValidationAndCanBeCopied) {
    const std::vector<std::string> problems = Content::Validate();
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    if (!problems.empty()) return;

    // Under an inactive parent, because waking needs the scene that each template was made for.
    GameObject& shelf = GameObject::Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& address : Content::Addresses())
        if (dynamic_cast<ObjectTemplate*>(&Content::LoadAny(address))) Instantiate(LoadTemplate(address), shelf);
}

// The game itself refuses a value that validation finds out of range, and what an asset finds wrong with itself as
// it loads, naming the file, line and field.
TEST_F(AllContent, RefusesAtLoadWhatLiesOutOfRangeOrDoesNotHoldTogether) {
    WriteContent("changed", R"(
hero: {like: heroes/vareroz/hero, criticalHitChance: 500}
product: {like: heroes/vareroz/product, price: -2000}
music: {like: audio/music/stages, musicClips: [audio/music/brood]}
)");
    EXPECT_EQ(ErrorOf([] { Content::LoadAny("changed/hero"); }),
              "changed.yaml:2: criticalHitChance: Field \"criticalHitChance\" of HeroData must be from 0 to 100.");
    EXPECT_EQ(ErrorOf([] { Content::LoadAny("changed/product"); }),
              "changed.yaml:3: price: Field \"price\" of GameProductData must be at least 0.");
    EXPECT_EQ(ErrorOf([] { Content::LoadAny("changed/music"); }),
              "changed.yaml:4: music: The stage track audio/music/ash_procession is not among the music clips");
}

// The camera shakes with whatever these give it, so each must name its shake.
TEST_F(AllContent, RefusesAShakingAbilityOrProjectileThatNamesNoShake) {
    WriteContent("unshaken", R"(
vortex: {like: abilities/saint_vortex/level1, logic: {cameraShakingConfig: ~}}
matrix: {like: abilities/dark_matrix/level1, logic: {cameraShakingConfig: ~}}
strike: {like: abilities/sunstrike/strike, template: {components: [SunstrikeProjectileController: {cameraShakingConfig: ~}]}}
hole: {like: projectiles/hubris/black_hole, template: {components: [BlackHoleProjectileController: {cameraShakingConfig: ~}]}}
bomb: {like: abilities/void_zone/bomb, template: {components: [VoidZoneProjectileController: {cameraShakingConfig: ~}]}}
fall: {like: projectiles/falling/gravestone, templates: [{components: [FallingObjectProjectileController: {}]}]}
)");
    std::vector<std::string> problems = Content::Validate();
    std::erase_if(problems, [](const std::string& problem) {
        return !problem.starts_with("unshaken") || problem.find("cameraShakingConfig") == std::string::npos;
    });
    using testing::HasSubstr;
    EXPECT_THAT(problems, testing::UnorderedElementsAre(HasSubstr(":2:"), HasSubstr(":3:"), HasSubstr(":4:"),
                                                        HasSubstr(":5:"), HasSubstr(":6:"), HasSubstr(":7:")));
}

// So that a player hears a stage's track go round no more than once a minute or so.
TEST_F(AllContent, TracksLastOneToTwoMinutes) {
    std::istringstream index(platform::ReadFile(Application::CookedFolder() / "audio.index").value());
    int tracks = 0;
    for (std::string kind, address, file, seconds; index >> kind >> address >> file >> seconds;)
        if (kind == "music") {
            ++tracks;
            EXPECT_THAT(Content::Load<AudioClip>(address)->Length(), testing::AllOf(testing::Ge(60), testing::Le(120)))
                << address;
        }
    EXPECT_GT(tracks, 0);
}

// The smallest text that reads on a phone at arm's length, in the units the layouts are written in.
constexpr float SmallestText = 36;

TEST_F(AllContent, WritesNoTextSmallerThanTheSmallestThatReads) {
    for (const std::string& address : Content::Addresses()) {
        const auto* layout =
            address.starts_with("ui/") ? dynamic_cast<ObjectTemplate*>(&Content::LoadAny(address)) : nullptr;
        if (!layout) continue;
        for (const Ref<Label>& label : layout->Root().GetComponentsInChildren<Label>(true))
            EXPECT_GE(label->LargestFontSize(), SmallestText) << address << ": " << label->GetObject().Path();
        // What a label may come to when turned, or shrunk to fit: the shots of the playtests judge the size it
        // shrinks to with each text it shows.
        for (const Ref<RichTextLabelBacker>& backer : layout->Root().GetComponentsInChildren<RichTextLabelBacker>(true))
            for (const float size : backer->AuthoredFontSizes())
                EXPECT_GE(size, SmallestText) << address << ": " << backer->GetObject().Path() << " when turned";
    }
}

TEST_F(AllContent, IsAllUsed) {
    const std::filesystem::path content = std::filesystem::canonical(platform::ResourceFolder() / "content");
    const std::filesystem::path project = content.parent_path();
    const ContentUse use{
        .Content = content,
        .Code = {project / "src", project / "tools/cook"},
        // What the code cannot name: what every drawing may draw, the application's icon (which the build cooks),
        // and the interface's showroom and the developer's game scene, opened by name from no menu. Then what is
        // ready though nothing in the game asks for it: the remote configuration's defaults, which nothing reads;
        // the chest of desires, which no reward grants; the upgrade screen's soul-upgrade view, which the menu's
        // registry may take in place of the heroes hub; the result screen's tabbed details, which no result sequence
        // sets up; the fire column, a hazard that a map may stand on its field, though no map of ours places one; and
        // the mega book's offer in a screen of its own, which no menu opens while the shop sells the book from its
        // own entry.
        .Roots = {"art/_defs", "art/pictures/icon", "scenes/gallery", "scenes/game_developer", "RemoteConfigDefaults",
                  "rewards/chests/desires", "ui/menu/soul/upgrade", "ui/run/results/details/details",
                  "abilities/flamethrower/column", "ui/menu/offers/mega_book"},
    };
    for (const std::string& unused : use.FindUnused())
        ADD_FAILURE() << unused << ": nothing uses it";
}

} // namespace
} // namespace dravelund
