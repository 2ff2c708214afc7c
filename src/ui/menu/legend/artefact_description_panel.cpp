/*
 * Turns an artefact's stat changes and rarity into coloured rich text for two labels. Setup reads
 * the artefact, takes the wording from the two localization tables and leaves the building of the
 * stat text to ArtefactBuffsText. That function knows nothing of the panel: it gets the lists, the
 * colours and a callback that words one buff, so it can be used without any label.
 */
#include "ui/menu/legend/artefact_description_panel.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {
namespace {

std::string Hex(Color color) {
    // Clamping comes before scaling, so a channel beyond 0 to 1 still fits two hex digits. The
    // default gain colour (0.56, 0.82, 0.31) gives 143, 209 and 79, thus 8FD14F. Alpha is dropped.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(color.R), byte(color.G), byte(color.B));
}

std::string Coloured(const std::string& text, Color color) {
    return Format("<color=#{0}>{1}</color>", Hex(color), text);
}

} // namespace

void ArtefactDescriptionPanel::Describe(Fields& fields) {
    fields("statsText", _statsText).Required();
    fields("statLocalizationTable", _statLocalizationTable).Required();
    fields("rarityText", _rarityText).Required();
    fields("rarityLocalizationTable", _rarityLocalizationTable).Required();
    fields("positiveBuffColor", _positiveBuffColor);
    fields("negativeBuffColor", _negativeBuffColor);
}

void ArtefactDescriptionPanel::Setup(const ArtefactData& artefact) {
    _statsText->SetSprites(_statLocalizationTable->Icons);
    // Copies whatever range the artefact returns into the vector type that ArtefactBuffsText
    // takes.
    const auto listed = [](auto buffs) {
        return std::vector<AssetRef<BaseStatModifierData>>(buffs.begin(), buffs.end());
    };
    _statsText->SetText(ArtefactBuffsText(
        listed(artefact.GetPositiveBuffs()), listed(artefact.GetNegativeBuffs()),
        [this](const AssetRef<BaseStatModifierData>& buff) { return _statLocalizationTable->GetStringFor(buff); },
        _positiveBuffColor, _negativeBuffColor));
    _rarityText->SetText(Coloured(_rarityLocalizationTable->GetRarityName(artefact.ItemRarity()),
                                  _rarityLocalizationTable->GetRarityColor(artefact.ItemRarity())));
}

std::string ArtefactBuffsText(const std::vector<AssetRef<BaseStatModifierData>>& positive,
                              const std::vector<AssetRef<BaseStatModifierData>>& negative,
                              const std::function<std::string(const AssetRef<BaseStatModifierData>&)>& line,
                              Color positiveColor, Color negativeColor) {
    std::string text;
    // The sign follows the buff's value and not its list, so a loss with a value above zero gets a
    // "+" too. Zero and negative values get none, and any minus has to come from line. An empty
    // reference gets no sign but is still passed to line, which must cope with it.
    const auto add = [&](const std::vector<AssetRef<BaseStatModifierData>>& buffs, Color color) {
        for (const AssetRef<BaseStatModifierData>& buff : buffs)
            text += "<color=#" + Hex(color) + ">" + (buff && buff->Value() > 0 ? "+" : "") + line(buff) + "</color>\n";
    };
    add(positive, positiveColor);
    // Each entry already ends its own line, so one more break makes the empty line. Without gains
    // it is skipped and the losses start at the top; with gains but no losses the text ends in an
    // empty line.
    if (!text.empty()) text += "\n";
    add(negative, negativeColor);
    return text;
}

} // namespace dravelund
