#pragma once

#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

class CharacterData;
class FoundEnemiesProvider;
class IInstantiator;
class LocalizedTextWithParameters;

// The enemies the bestiary lists: the bosses, then the rest.
class BestiaryData : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<CharacterData>>& GetRegulars() const { return _regulars; }
    const std::vector<AssetRef<CharacterData>>& GetBosses() const { return _bosses; }
    int GetTotalCount() const { return static_cast<int>(_regulars.size() + _bosses.size()); }

private:
    std::vector<AssetRef<CharacterData>> _regulars, _bosses;
};

// One enemy of the bestiary: its figure and name once met, a shadow before.
class BestiaryElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const CharacterData& character);
    void ShowUnlockedView() const { ShowView(true); }
    void ShowLockedView() const { ShowView(false); }

private:
    void Start() override;
    void ShowView(bool unlocked) const;
    void SetName() const;

    Ref<GameObject> _lockedView, _unlockedView;
    Ref<Label> _name;
    Ref<Image> _image;
    const CharacterData* _character = nullptr;
};

class BestiaryScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(FoundEnemiesProvider& found);

private:
    void Awake() override;
    void Start() override;
    // Fills one table and returns how many of its enemies were found.
    int Fill(RectTransform& root, const std::vector<AssetRef<CharacterData>>& characters,
             const FoundEnemiesProvider& found);
    // Turning the device lays the table out anew.
    void Relayout() const;

    AssetRef<BestiaryData> _bestiaryData;
    Ref<Button> _closeButton;
    Ref<LocalizedTextWithParameters> _counter; // {0} found of {1}
    Ref<GameObject> _tableRoot;
    Ref<RectTransform> _regularsRoot, _bossesRoot;
    Ref<BestiaryElement> _rowTemplate;
    Ref<ContentSizeFitter> _contentSizeFitter;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
