#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "support/game_test.h"
#include "ui/menu/upgrade/paintings_screen_view.h"
#include "ui/menu/upgrade/upgrade_screen_view.h"

#include <algorithm>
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
        EXPECT_TRUE(byHero.emplace(painting->HeroData().CharacterId(), painting).second)
            << painting->HeroData().CharacterId() << " has two";

    const auto& caps = *Content::Load<StatUpgradeCharactersData>("heroes/registry/upgradeCaps");
    for (const AssetRef<HeroData>& hero : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes()) {
        const auto found = byHero.find(hero->CharacterId());
        ASSERT_NE(found, byHero.end()) << hero->CharacterId() << " has no painting";
        const PaintingView& painting = *found->second;
        EXPECT_GE(painting.PaintingsCount(), 2) << hero->CharacterId();
        EXPECT_GE(painting.PiecesCount(), 4) << hero->CharacterId();
        EXPECT_GE(painting.PaintingsCount() * painting.PiecesCount(), caps.GetMaxLevel(*hero)) << hero->CharacterId();
    }
}

// Half of each hero's first painting burnt away. The burnt pieces keep their picture's own colours where the burn
// spares them, so that no piece stands out as a tinted rectangle, and the gold frame painted round the painting's edge
// is spared on every piece that lies on it, so that the fire stays inside the frame.
TEST_F(PaintingsContent, ABurntPieceLeavesNoTintedRectangleAndTheFrameWhole) {
    Launch();
    const GameObject& screen = Instantiate(LoadTemplate<UpgradeScreenView>("ui/menu/upgrade"))->GetObject();
    for (const Ref<PaintingView>& painting : screen.GetComponentsInChildren<PaintingView>(true)) {
        const std::string& hero = painting->HeroData().CharacterId();
        painting->ForceSetProgress(1 + painting->PiecesCount() / 2);
        int onTheEdge = 0;
        for (const Ref<PaintingItemView>& piece : painting->GetObject().GetComponentsInChildren<PaintingItemView>()) {
            const auto first = piece->GetObject().Find("First")->GetComponent<engine::Image>();
            EXPECT_EQ(first->GetColor(), Color::White) << hero;
            // Where the piece lies, as shares of the painting.
            const Ref<RectTransform> place = piece->GetObject().GetComponent<RectTransform>();
            const Vec2 min = place->AnchorMin(), max = place->AnchorMax();
            engine::Material& material = first->OwnMaterial();
            const auto spared = [&](std::string_view frame, std::string_view rim, bool onEdge) {
                if (!onEdge) return;
                ++onTheEdge;
                EXPECT_EQ(material.GetFloat(rim), 0) << hero << ": " << rim;
                EXPECT_GT(material.GetFloat(frame), 0) << hero << ": " << frame;
            };
            spared("_FrameX", "_RimLeft", min.x < 1e-4f);
            spared("_FrameX", "_RimRight", max.x > 1 - 1e-4f);
            spared("_FrameY", "_RimBottom", min.y < 1e-4f);
            spared("_FrameY", "_RimTop", max.y > 1 - 1e-4f);
        }
        EXPECT_GE(onTheEdge, 4) << hero;
    }
}

// The whole painting turns at once either way; a single piece is brought in front of its neighbours as it is revealed.
TEST_F(PaintingsContent, APieceRevealedAloneComesToTheFront) {
    Launch();
    const GameObject& screen = Instantiate(LoadTemplate<UpgradeScreenView>("ui/menu/upgrade"))->GetObject();
    PaintingView& painting = *screen.GetComponentsInChildren<PaintingView>(true).front();
    for (GameObject* object = &painting.GetObject(); object; object = object->Parent())
        object->SetActive(true);
    painting.ForceSetProgress(1);
    const auto pieces = painting.GetObject().GetComponentsInChildren<PaintingItemView>();
    const auto second = [](const Ref<PaintingItemView>& piece) {
        return piece->GetObject().Find("Second")->ActiveSelf();
    };
    painting.ForceShowSecondPortrait();
    EXPECT_TRUE(std::ranges::all_of(pieces, second));
    painting.ForceShowFirstPortrait();
    EXPECT_TRUE(std::ranges::none_of(pieces, second));

    for (const int idx : {0, 1}) {
        if (idx == 0)
            painting.ShowSecondPortrait(idx);
        else
            painting.ShowSecondPortraitWithGodRay(idx);
        for (const Ref<PaintingItemView>& other : pieces)
            if (other != pieces[idx])
                EXPECT_LT(other->GetObject().SiblingIndex(), pieces[idx]->GetObject().SiblingIndex()) << idx;
        EXPECT_TRUE(second(pieces[idx])) << idx;
    }
    EXPECT_FALSE(second(pieces[2]));
    EXPECT_THROW(painting.ShowSecondPortrait(painting.PiecesCount()), std::exception);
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
