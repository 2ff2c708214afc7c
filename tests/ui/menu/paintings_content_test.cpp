#include "app/storage/user_data/stat_upgrade_data.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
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

} // namespace
} // namespace dravelund
