#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class HeroSelectionElement;
class IGameStartupService;
class IHeroSkinsService;
class IRewardService;
class IStorageService;
class SkinData;

// The skins of the next run's hero, as a carousel of cards: the centred skin is previewed, and an unlocked one
// becomes the next run's skin at once.
class SkinSelectionPanel {
public:
    SkinSelectionPanel(IHeroSkinsService& skins, IGameStartupService& startup, IStorageService& storage)
        : _skins(skins), _startup(startup), _storage(storage) {}

    // Takes the skins of the next run's hero, one card each.
    void Setup();
    // Until the carousel has jumped to the current skin, a centred card is not a choice: the carousel reports its
    // first card before the jump, and that would replace the player's skin.
    void Show(double realtime);
    // The card of the next run's skin, if it has one; the carousel jumps to it.
    std::optional<int> ScrollToCurrentSelection();
    void UpdateSelection(int idx, double realtime);
    // Marks the card of the next run's skin as the selected one, and every other card as not.
    void UpdateElementsSelectedView(const std::vector<Ref<HeroSelectionElement>>& cards) const;

    const std::vector<AssetRef<SkinData>>& Skins() const { return _skinsOfHero; }
    bool IsScrollHintShown() const { return _isScrollHintShown; }

    // The skin whose price is shown, or none when the select button is.
    Event<AssetRef<SkinData>> ControlsChangedEvent;
    // The select button's click, which confirms the skin.
    Event<> SelectSkinClickedEvent;

private:
    void UpdateSkinControlsPanel(SkinData& skin);

    IHeroSkinsService& _skins;
    IGameStartupService& _startup;
    IStorageService& _storage;
    std::vector<AssetRef<SkinData>> _skinsOfHero;
    bool _isJumpPending = false;
    bool _isScrollHintShown = false;
    double _skinArrowDisableMinTime = 0;
};

// Buys a locked skin for the next run's hero, or selects one that is already owned.
class UnlockSkinPanel {
public:
    UnlockSkinPanel(IHeroSkinsService& skins, IGameStartupService& startup, IStorageService& storage,
                    IRewardService& rewards)
        : _skins(skins), _startup(startup), _storage(storage), _rewards(rewards) {}

    // The skin whose price the panel shows; none once it hides.
    void Show(SkinData& skin) { _skinData = skin; }
    void Hide() { _skinData = nullptr; }
    const AssetRef<SkinData>& Skin() const { return _skinData; }

    enum class Outcome { Selected, Bought, CannotAfford, NotForSale };
    // The panel hides after all but CannotAfford, which opens the buy-currency panel.
    Outcome Unlock(SkinData& skin);
    // What Unlock asks before it buys; the buy button greys out without it.
    bool CanAfford(SkinData& skin) const;

private:
    IHeroSkinsService& _skins;
    IGameStartupService& _startup;
    IStorageService& _storage;
    IRewardService& _rewards;
    AssetRef<SkinData> _skinData;
};

} // namespace dravelund
