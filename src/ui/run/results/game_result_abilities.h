#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/combat/statistics_components.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {

class AbilityData;
class InventoryElement;
class LocalizedText;
class LocalizedTextWithParameters;

// An ability's share of the run's damage.
struct DamageShare {
    const AbilityUsageComponent* Usage = nullptr;
    float Share = 0;
};

// The abilities that dealt damage, the largest first, equal ones in their given order. The total is taken in 64 bits,
// so that shares stay true in runs that deal more than an int holds.
std::vector<DamageShare> RankByDamage(std::span<const AbilityUsageComponent* const> usages);
// "{0}%" of the share, the nearest whole percent, an exact half going to the even neighbour.
std::string SharePercentText(float share);

// One row of the ranking.
class GameResultAbilityItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const AbilityData& abilityData, float damageProgress) const;

private:
    Ref<engine::Image> _abilityIconImage;
    Ref<Slider> _abilityDamageProgressSlider;
    Ref<Label> _abilityDamageProgressText;
    Ref<LocalizedTextWithParameters> _abilityLevelLocalizedTextWithParameters;
    Ref<LocalizedText> _abilityNameLocalizedText;
};

// The pop-up that ranks the run's abilities by the damage they dealt.
class GameResultAbilitiesScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::span<const AbilityUsageComponent* const> abilities) const;
    void Show() const { _popupPanel->Open(); }

private:
    Ref<PopupPanelView> _popupPanel;
    Ref<Transform> _container;
    Template<GameResultAbilityItem> _itemPrefab;
};

// The results page's row of the run's abilities, whose info button opens the ranking.
class GameResultAbilitiesPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::span<const AbilityUsageComponent* const> abilities) const;

private:
    void Awake() override;
    void InfoScreenButtonClickHandler() const { _gameResultAbilitiesScreen->Show(); }

    Ref<Transform> _elementsRoot;
    Template<InventoryElement> _elementPrefab;
    Ref<Button> _infoScreenButton;
    Ref<GameResultAbilitiesScreen> _gameResultAbilitiesScreen;
};

} // namespace dravelund
