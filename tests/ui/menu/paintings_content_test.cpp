#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "support/game_test.h"
#include "ui/menu/upgrade/paintings_screen_view.h"
#include "ui/menu/upgrade/upgrade_screen_view.h"

#include <map>

namespace dravelund {
namespace {

using PaintingsContent = GameTest;

// Each upgrade of a hero reveals a piece, so a hero whose cap passes its pieces would run out of painting.
TEST_F(PaintingsContent, EveryHeroHasPaintingsEnoughForItsUpgradeCap) {
    Launch();
    const GameObject& screen = LoadTemplate<UpgradeScreenView>("ui/menu/upgrade")->GetObject();
    std::map<std::string, Ref<PaintingView>> byHero;
    for (const Ref<PaintingView>& painting : screen.GetComponentsInChildren<PaintingView>(true))
        EXPECT_TRUE(byHero.emplace(painting->HeroData().CharacterId, painting).second)
            << painting->HeroData().CharacterId << " has two";

    const auto& caps = *Content::Load<StatUpgradeCharactersData>("heroes/registry/upgradeCaps");
    for (const AssetRef<HeroData>& hero : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes) {
        const auto found = byHero.find(hero->CharacterId);
        ASSERT_NE(found, byHero.end()) << hero->CharacterId << " has no painting";
        const PaintingView& painting = *found->second;
        EXPECT_GE(painting.PaintingsCount(), 2) << hero->CharacterId;
        EXPECT_GE(painting.PiecesCount(), 4) << hero->CharacterId;
        EXPECT_GE(painting.PaintingsCount() * painting.PiecesCount(), caps.GetMaxLevel(*hero)) << hero->CharacterId;
    }
}

// A curve is straight between its keys and level beyond them.
TEST(PaintingCurve, RunsStraightBetweenItsKeysAndLevelBeyondThem) {
    const PaintingCurve curve{{{0.2f, 1}, {0.6f, 3}, {0.6f, 5}, {1, 4}}};
    struct Case {
        float time, value;
    };
    for (const auto [time, value] :
         {Case{-1, 1}, Case{0.2f, 1}, Case{0.4f, 2}, Case{0.6f, 3}, Case{0.8f, 4.5f}, Case{1, 4}, Case{7, 4}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(PaintingCurve{}.Evaluate(0.5f), 0);
}

} // namespace
} // namespace dravelund
