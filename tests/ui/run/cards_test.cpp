#include "engine/content/content.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "support/ui_test.h"
#include "ui/run/cards/card.h"

namespace dravelund {
namespace {

class ArtefactCard : public UiTest {};

// A part of the face drawn faint takes the rarity's colour as it stands, its alpha too.
TEST_F(ArtefactCard, EveryTintedPartOfTheFaceTakesTheRaritysColourWhole) {
    Show(R"(
    Card:
      like: ui/run/offers/card/card
      children: {Face: {children: {Band: {components: [Image: {color: "#ffffff/0.3"}]}}}})");
    const RarityLocalizationTable& rarities = *Content::Load<RarityLocalizationTable>("tables/rarities");
    for (const char* name : {"artefacts/beggars_bowl/level1", "artefacts/crown_of_nails/level1"}) {
        const AssetRef<ArtefactData> artefact = Content::Load<ArtefactData>(name);
        At<Card>("Card").Initialize(artefact, true, true, {});
        for (const char* part : {"Card/Face/Edge", "Card/Face/Slot/Wash", "Card/Face/Slot/Edge", "Card/Face/Band"})
            EXPECT_EQ(At<Graphic>(part).GetColor(), rarities.GetRarityColor(artefact->ItemRarity()))
                << name << " " << part;
    }
}

// The turn goes on from where the card stands: a card already half over does not swing back to begin again.
TEST_F(ArtefactCard, ATurnStartsFromTheCardsCurrentAngle) {
    Show(R"(
    Card: {like: ui/run/offers/card/card})");
    Card& card = At<Card>("Card");
    card.Initialize(Content::Load<ArtefactData>("artefacts/beggars_bowl/level1"), false, true, {});
    RectTransform& root = card.RootRectTransform();
    constexpr float Started = 60;
    root.SetLocalRotation(glm::angleAxis(glm::radians(Started), Vec3(0, 1, 0)));
    const auto degrees = [&root] { return glm::degrees(glm::angle(root.LocalRotation())); };

    card.RotateForward({});
    RunFrames(2);
    EXPECT_GE(degrees(), Started);
    RunSeconds(1);
    EXPECT_LT(degrees(), 0.01f);
    EXPECT_FALSE(root.GetObject().Find("Back")->ActiveSelf());
}

} // namespace
} // namespace dravelund
