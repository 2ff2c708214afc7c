/*
 * Binds ambitions, their stages and their rewards to content fields, pays out currency rewards and
 * finds the ambitions of a hero.
 */
#include "meta/hero/ambition_data.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void CurrencyAmbitionStageReward::Describe(Fields& fields) {
    fields("currency", _currency);
    fields("amount", _amount).AtLeast(1);
}

// The asset holds no services, so both are resolved at the time of the call. The wallet is
// credited first, then a notification of the same amount is scheduled. Each call pays again.
void CurrencyAmbitionStageReward::GetReward() const {
    Instantiator::Instance().Resolve<IStorageService>().Wallet().Add(_currency, _amount);
    Instantiator::Instance().Resolve<ICurrencyChangeNotificationService>().ScheduleCurrencyReward(_currency, _amount);
}

void AmbitionStage::Describe(Fields& fields) {
    fields("reward", _reward).Required();
    fields("icon", _icon).Required();
    fields("titleKey", _titleKey).Required();
    fields("experienceRequirement", _experienceRequirement).Positive();
}

void RewardData::Describe(Fields& fields) {
    fields("icon", _icon).Required();
    fields("title", _titleKey).Required();
    fields("description", _descriptionKey).Required();
}

void AmbitionSo::Describe(Fields& fields) {
    fields("stages", _stages);
    // The content name is "title" here but "titleKey" in AmbitionStage, so content must spell each
    // as its own Describe does.
    fields("title", _titleKey).Required();
    fields("reward", _reward);
    fields("modifiers", _modifiers).NotEmpty();
    fields("worksOnAllHeroes", _worksOnAllHeroes);
}

void AmbitionsRegistry::HeroAmbitionsGroup::Describe(Fields& fields) {
    fields("hero", _hero).Required();
    fields("ambitions", _ambitions).NotEmpty();
}

void AmbitionsRegistry::Describe(Fields& fields) {
    fields("heroAmbitions", _heroAmbitions).NotEmpty();
}

// Compares addresses, so the hero must be the very asset that the group refers to, not a copy. The
// first matching group wins, and its list is returned by value.
std::vector<AssetRef<AmbitionSo>> AmbitionsRegistry::GetHeroAmbitions(const HeroData& hero) const {
    for (const HeroAmbitionsGroup& group : _heroAmbitions)
        if (group.Hero().Get() == &hero) return group.Ambitions();
    return {};
}

} // namespace dravelund
