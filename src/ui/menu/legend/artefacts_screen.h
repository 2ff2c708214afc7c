#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

class ArtefactData;
class ArtefactDescriptionPanel;
class ArtefactsSo;
class FoundArtefactsProvider;
class IInstantiator;
class LocalizedText;
class LocalizedTextWithParameters;
class RarityLocalizationTable;

// One artefact of the grid: its icon and name in its rarity's colour, or a locked shape.
class ArtefactsGridElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const ArtefactData& artefact, bool isUnlocked);
    void ShowUnlockedView() const { ShowView(true); }
    void ShowLockedView() const { ShowView(false); }

    Event<const ArtefactData&> ClickedOnEvent;

private:
    void Start() override;
    void ShowView(bool unlocked) const;

    Ref<GameObject> _unlockedView, _lockedView;
    Ref<Image> _icon, _rarityBorder, _lockedRarityBorder;
    Ref<LocalizedText> _name;
    Ref<Button> _button;
    AssetRef<RarityLocalizationTable> _rarityLocalizationTable;
    const ArtefactData* _artefact = nullptr; // Assets outlive the scene.
};

// The pop-up of a pressed artefact: always its open look, with what it gives and takes.
class SelectedArtefactElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const ArtefactData& artefact);
    void Open() const;
    void Close() const;

private:
    Ref<PopupPanelView> _popupPanel;
    Ref<ArtefactsGridElement> _element;
    Ref<ArtefactDescriptionPanel> _descriptionPanel;
};

// Every artefact of the game, commonest first, and how many of them the player has found.
class ArtefactsScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(ArtefactsSo& artefacts, FoundArtefactsProvider& found);
    // Bound to the tab's close control.
    void RequestScreenClosure() { RequestClose(); }
    void ShowSelectedArtefact(const ArtefactData& artefact) const;

private:
    Ref<RectTransform> _gridRoot;
    Ref<ArtefactsGridElement> _cellTemplate;
    Ref<SelectedArtefactElement> _selectedArtefact;
    Ref<LocalizedTextWithParameters> _counter; // {0} found of {1}
    Ref<IInstantiator> _instantiator;
};

// The registry lists every level; the legend shows each artefact once, by its first level listed.
std::vector<AssetRef<ArtefactData>> OnePerArtefact(const std::vector<AssetRef<ArtefactData>>& levels);
// Stable: equal rarities keep the registry's order.
std::vector<AssetRef<ArtefactData>> SortedByRarity(std::vector<AssetRef<ArtefactData>> artefacts);

} // namespace dravelund
