#pragma once

#include "engine/ui/label.h"

namespace dravelund {

class ArtefactData;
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

} // namespace dravelund
