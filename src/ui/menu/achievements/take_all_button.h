#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "ledger/achievements/achievement_data.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

class CurrencyToStringSo;
class IStorageService;

// Takes every ready achievement reward at once, and shows their gold and keys; it is dimmed while none is ready.
class TakeEverythingAchievementsRewardButtonView : public Component {
public:
    void Describe(Fields& fields) override;

    // Over the achievements' records in `storage`.
    void Setup(std::vector<AssetRef<BaseAchievementData>> achievements, IStorageService& storage);
    void UpdateView() const;

    Event<> OnButtonClickEvent;

private:
    void Awake() override;

    Ref<Button> _button;
    Ref<GameObject> _activeView, _inactiveView;
    Ref<LocalizedTextWithParameters> _currencyText; // {0} is the gold and keys.
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    std::vector<AssetRef<BaseAchievementData>> _achievements;
    IStorageService* _storage = nullptr;
};

} // namespace dravelund
