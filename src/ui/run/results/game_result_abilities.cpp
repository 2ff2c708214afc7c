/*
 * Ranks the run's abilities by damage and fills two displays from the same list. The panel lays
 * out an icon per ability and passes the list to the pop-up screen, which turns RankByDamage's
 * result into rows. The rows are built during Setup, so the info button has nothing to compute and
 * just opens the panel.
 */
#include "ui/run/results/game_result_abilities.h"

#include "engine/base/format.h"
#include "gameplay/abilities/ability_data.h"
#include "shell/localisation/localized_text.h"
#include "ui/run/hud/inventory_panels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dravelund {

// Null entries and abilities without damage are dropped first. Whatever is left has a positive
// total, so the division below cannot be by zero, and an empty input gives an empty ranking.
std::vector<DamageShare> RankByDamage(std::span<const AbilityUsageComponent* const> usages) {
    std::vector<const AbilityUsageComponent*> dealt;
    for (const AbilityUsageComponent* usage : usages)
        if (usage && usage->TotalDamageDealt > 0) dealt.push_back(usage);
    // The given order breaks ties, which keeps the sort stable.
    std::vector<std::size_t> order(dealt.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices rather than the pointers, so that the original position is at hand for ties.
    // Damages of 25, 50 and 25 give the order 1, 0, 2, with shares 0.5, 0.25 and 0.25.
    std::ranges::sort(order, [&dealt](std::size_t a, std::size_t b) {
        return dealt[a]->TotalDamageDealt != dealt[b]->TotalDamageDealt
                   ? dealt[a]->TotalDamageDealt > dealt[b]->TotalDamageDealt
                   : a < b;
    });

    std::int64_t total = 0;
    for (const AbilityUsageComponent* usage : dealt)
        total += usage->TotalDamageDealt;
    std::vector<DamageShare> ranking;
    ranking.reserve(order.size());
    for (const std::size_t index : order)
        ranking.push_back(
            {dealt[index], static_cast<float>(dealt[index]->TotalDamageDealt) / static_cast<float>(total)});
    return ranking;
}

std::string SharePercentText(float share) {
    // A share of 0.125 is 12.5 and becomes "12%", while 0.375 is 37.5 and becomes "38%". Shares
    // are rounded one by one, so the rows need not add up to 100: three equal ones show 33% each.
    return Format("{0}%", static_cast<long>(std::nearbyint(share * 100.f)));
}

void GameResultAbilityItem::Describe(Fields& fields) {
    fields("abilityIconImage", _abilityIconImage).Required();
    fields("abilityDamageProgressSlider", _abilityDamageProgressSlider).Required();
    fields("abilityDamageProgressText", _abilityDamageProgressText).Required();
    fields("abilityLevelLocalizedTextWithParameters", _abilityLevelLocalizedTextWithParameters).Required();
    fields("abilityNameLocalizedText", _abilityNameLocalizedText).Required();
}

void GameResultAbilityItem::Setup(const AbilityData& abilityData, float damageProgress) const {
    const auto& description = abilityData.ItemDescription();
    _abilityIconImage->SetSprite(description.Icon);
    _abilityLevelLocalizedTextWithParameters->SetParameters(abilityData.Level());
    _abilityNameLocalizedText->SetLocalizationKey(description.NameKey);
    // The slider takes the share as a fraction from 0 to 1, and the text beside it shows the same
    // share as a percentage.
    _abilityDamageProgressSlider->SetValue(damageProgress);
    _abilityDamageProgressText->SetText(SharePercentText(damageProgress));
}

void GameResultAbilitiesScreen::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("container", _container).Required();
    fields("itemPrefab", _itemPrefab).Required();
}

void GameResultAbilitiesScreen::Setup(std::span<const AbilityUsageComponent* const> abilities) const {
    // Rows are added to the container and none are removed, so this expects one call per screen.
    for (const DamageShare& entry : RankByDamage(abilities))
        Instantiate(_itemPrefab, _container->GetObject())->Setup(*entry.Usage->AbilityData, entry.Share);
}

void GameResultAbilitiesPanel::Describe(Fields& fields) {
    fields("elementsRoot", _elementsRoot).Required();
    fields("elementPrefab", _elementPrefab).Required();
    fields("infoScreenButton", _infoScreenButton).Required();
    fields("gameResultAbilitiesScreen", _gameResultAbilitiesScreen).Required();
}

void GameResultAbilitiesPanel::Awake() {
    _infoScreenButton->OnClick.Subscribe(this, &GameResultAbilitiesPanel::InfoScreenButtonClickHandler);
}

void GameResultAbilitiesPanel::Setup(std::span<const AbilityUsageComponent* const> abilities) const {
    // The icons keep the given order and include abilities that dealt no damage, which the ranking
    // leaves out.
    for (const AbilityUsageComponent* usage : abilities)
        if (usage && usage->AbilityData)
            Instantiate(_elementPrefab, _elementsRoot->GetObject())->SetItem(*usage->AbilityData);
    _gameResultAbilitiesScreen->Setup(abilities);
}

} // namespace dravelund
