#include "engine/content/content.h"
#include "engine/ui/graphic.h"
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
            EXPECT_EQ(At<Graphic>(part).GetColor(), rarities.GetRarityColor(artefact->ItemRarity))
                << name << " " << part;
    }
}

} // namespace
} // namespace dravelund
