#pragma once

#include "engine/ui/label.h"

namespace dravelund {

class ArtefactData;
class BaseStatModifierData;
class RarityLocalizationTable;
class StatLocalizationTable;

// What an artefact gives and takes, line by line, and how rare it is.
class ArtefactDescriptionPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const ArtefactData& artefact);

private:
    Ref<Label> _statsText;
    AssetRef<StatLocalizationTable> _statLocalizationTable;
    Ref<Label> _rarityText;
    AssetRef<RarityLocalizationTable> _rarityLocalizationTable;
    Color _positiveBuffColor = Color(0.56f, 0.82f, 0.31f, 1);
    Color _negativeBuffColor = Color(0.85f, 0.17f, 0.25f, 1);
};

// The gains, one a line in the positive colour with a "+" on a rise, an empty line, then the losses.
std::string ArtefactBuffsText(const std::vector<AssetRef<BaseStatModifierData>>& positive,
                              const std::vector<AssetRef<BaseStatModifierData>>& negative,
                              const std::function<std::string(const AssetRef<BaseStatModifierData>&)>& line,
                              Color positiveColor, Color negativeColor);

} // namespace dravelund
