#pragma once

#include "engine/ui/button.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/host/main_menu_gui.h"

namespace dravelund {

class AchievementsList;
class CoinsView;
class KeysView;
class TakeEverythingAchievementsRewardButtonView;

// The achievements screen: the list, the player's gold and keys, which count up as rewards are taken, and take-all.
class AchievementsMobileView : public BaseView<AchievementsViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Hide() const { _root->SetActive(false); }
    void TakeEverything();
    void OnRewardReceived();
    // Each label whose balance moved counts from what it showed to the wallet's balance now.
    void CountUpChanges(int goldBefore, int keysBefore);

    Ref<Button> _backButton;
    Ref<CoinsView> _coinsView;
    Ref<KeysView> _keysView;
    Ref<GameObject> _root;
    Ref<AchievementsList> _achievementsList;
    Ref<TakeEverythingAchievementsRewardButtonView> _takeAllButton;
    int _goldAmount = 0, _keyAmount = 0;
};

} // namespace dravelund
