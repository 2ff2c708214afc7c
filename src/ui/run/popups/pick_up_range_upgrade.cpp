/*
 * Raises the level held in the hero's UpgradedPickUpRangeComponent and applies the matching entry
 * of its LevelUpgrades list as a stat modifier. The button component opens the screen, which
 * pauses the game clock until Close, and both of the screen's upgrade buttons end in Upgrade.
 * Upgrade redraws the screen and raises UserUpgradedEvent, which carries the new level back to the
 * button's label. The level lives on the hero entity, so both classes read it from there after
 * checking that the hero is alive.
 */
#include "ui/run/popups/pick_up_range_upgrade.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/notification_circle_view.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {
namespace {

constexpr float DotDelay = 1;
constexpr float DotSeconds = 10;

// A missing clock counts as paused, so a click then does nothing and never reaches Open, which
// uses the clock unchecked.
bool IsClockPaused() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    return !clock || clock->IsPaused();
}

} // namespace

// The scenario being played: a rule that picks the run's hero may already have pointed the start-up service at the
// hero's story, as the tutorial's does.
const RunScenario& PickUpRangeUpgradeButton::PlayedScenario() const {
    if (const Entity scenario = WorldProvider::Scenario(); scenario.IsAlive())
        if (const auto* played = scenario.TryGet<RefComponent<RunScenario>>(); played && played->Reference)
            return *played->Reference;
    // With no scenario entity in the world the start-up service must hold a scenario, as its
    // result is dereferenced at once.
    return *_gameStartupService->RunScenario();
}

void PickUpRangeUpgradeScreen::Describe(Fields& fields) {
    fields("level3UpgradeKeyPrice", _level3UpgradeKeyPrice).AtLeast(0);
    fields("popupPanelView", _popupPanelView).Required();
    fields("checkMarks", _checkMarks);
    fields("fillArea", _fillArea).Required();
    fields("freeUpgradeButton", _freeUpgradeButton).Required();
    fields("upgradeForKeysButton", _upgradeForKeysButton).Required();
    fields("keysPriceLabel", _keysPriceLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("heroImage", _heroImage).Required();
    fields.Operation("Close", [this] { Close(); });
}

void PickUpRangeUpgradeScreen::Inject(Container& container) {
    container.Inject(_storageService, _analyticsService);
}

void PickUpRangeUpgradeScreen::Start() {
    _freeUpgradeButton->OnClick.Subscribe(this, &PickUpRangeUpgradeScreen::Upgrade);
    _upgradeForKeysButton->OnClick.Subscribe(this, &PickUpRangeUpgradeScreen::UpgradeWithKeys);
}

void PickUpRangeUpgradeScreen::Open() {
    TimeTracker::Instance()->PauseGame();
    _popupPanelView->Open();
    const Entity hero = WorldProvider::Hero();
    // The picture is the first frame of the hero's idle animation. If the hero, the animator or
    // the frames are absent, the image keeps the sprite it had.
    if (hero.IsAlive())
        if (const auto* animator = hero.TryGet<CharacterAnimatorComponent>();
            animator && animator->Animations && animator->Animations->IdleAnimation()) {
            const auto& frames = animator->Animations->IdleAnimation()->Animation().Frames;
            if (!frames.empty()) _heroImage->SetSprite(frames.front());
        }
    // Keys and level may have changed since the last opening, so the marks, price and buttons are
    // worked out again.
    UpdateLevels();
}

void PickUpRangeUpgradeScreen::Close() {
    // Unlike Open, this tolerates a clock that is already gone, and the panel still closes.
    if (const Ref<TimeTracker>& clock = TimeTracker::Instance()) clock->UnpauseGame();
    _popupPanelView->Close();
}

void PickUpRangeUpgradeScreen::UpdateLevels() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    const auto& [level, upgrades] = hero.Get<UpgradedPickUpRangeComponent>();
    // Levels are indices into the list, so the highest is count - 1. With four entries the levels
    // run from 0 to 3.
    const int count = static_cast<int>(std::ssize(*upgrades));
    for (int mark = 0; mark < std::ssize(_checkMarks); ++mark)
        _checkMarks[mark]->SetActive(mark < level);
    // The bar spans the gaps between the marks, so it stays empty until the second one is lit.
    // With four entries level 2 gives 1/2 and level 3 gives 2/2. The count test keeps the divisor
    // above zero.
    const float fill = level < 2 || count <= 2 ? 0.f : static_cast<float>(level - 1) / static_cast<float>(count - 2);
    _fillArea->SetLocalScale(Vec3(fill, 1, 1));

    // The step to the highest level is the one paid in keys. With four entries the free button
    // shows at levels 0 and 1, the key button at 2, and neither at 3.
    _freeUpgradeButton->GetObject().SetActive(level < count - 2);
    _upgradeForKeysButton->GetObject().SetActive(level == count - 2);
    if (level == count - 2) {
        WalletProvider& wallet = _storageService->Wallet();
        // Reads as keys held over price: 3 keys against a price of 10 give "3/10", followed by the
        // currency's text.
        _keysPriceLabel->SetText(Format("{0}/{1}", wallet.Keys().Value(), _level3UpgradeKeyPrice) +
                                 _currencyToStringSo->GetCurrencyKey(CurrencyEnum::Key));
        _upgradeForKeysButton->SetInteractable(wallet.CanAfford(CurrencyEnum::Key, _level3UpgradeKeyPrice));
    }
}

void PickUpRangeUpgradeScreen::Upgrade() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    auto& range = hero.Get<UpgradedPickUpRangeComponent>();
    const std::vector<float>& shares = *range.LevelUpgrades;
    // Stops at the last entry: with four entries a hero at level 2 may still rise to 3, and one at
    // level 3 is left alone.
    if (range.CurrentLevel + 1 >= std::ssize(shares)) return;
    ++range.CurrentLevel;
    // The level has already been raised, so going from 0 to 1 applies entry 1.
    GenericStatModifier<PickUpRangeComponent>(shares[range.CurrentLevel], StackingMethod::Multiplicative).Apply(hero);
    UpdateLevels();
    UserUpgradedEvent.Raise(range.CurrentLevel, static_cast<int>(std::ssize(shares)) - 1);
}

void PickUpRangeUpgradeScreen::UpgradeWithKeys() {
    WalletProvider& wallet = _storageService->Wallet();
    // The button's state dates from the last UpdateLevels, so the balance is checked again before
    // keys are taken.
    if (!wallet.CanAfford(CurrencyEnum::Key, _level3UpgradeKeyPrice)) return;
    wallet.Take(CurrencyEnum::Key, _level3UpgradeKeyPrice);
    Upgrade();
    _analyticsService->SendEvent(
        ProductBoughtAnalyticsEvent("RangeUpgrade", CurrencyEnum::Key, _level3UpgradeKeyPrice));
}

void PickUpRangeUpgradeButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("levelFormat", _levelFormat).Required();
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("pickUpRangeUpgradeScreen", _pickUpRangeUpgradeScreen).Required();
}

void PickUpRangeUpgradeButton::Inject(Container& container) {
    container.Inject(_gameStartupService);
}

void PickUpRangeUpgradeButton::Start() {
    _button->OnClick.Subscribe(this, &PickUpRangeUpgradeButton::HandleButtonClickedEvent);
    if (PlayedScenario().GameMode() == GameModeEnum::Tutorial)
        GetObject().SetActive(false);
    else
        StartRoutine(AtStageStart());
    // SetLevel takes the event's two values in the same order, the new level and then the highest.
    _pickUpRangeUpgradeScreen->UserUpgradedEvent.Subscribe(this, &PickUpRangeUpgradeButton::SetLevel);
}

Routine PickUpRangeUpgradeButton::AtStageStart() {
    // The world is tested first, so the hero is not asked for before there is a world to hold one.
    co_await WaitWhile([] { return !WorldProvider::HasGameWorld() || WorldProvider::Hero().IsDead(); });
    co_await WaitForSeconds(DotDelay);
    const Entity hero = WorldProvider::Hero();
    // The hero may have died during the delay, so it is looked up afresh, and the component
    // reference is used only up to the next wait.
    if (hero.IsDead()) co_return;
    const auto& range = hero.Get<UpgradedPickUpRangeComponent>();
    const int maxLevel = static_cast<int>(std::ssize(*range.LevelUpgrades)) - 1;
    if (range.CurrentLevel < maxLevel)
        _notificationCircleView->Show();
    else
        _notificationCircleView->Hide();
    SetLevel(range.CurrentLevel, maxLevel);
    co_await WaitForSeconds(DotSeconds);
    // Harmless after an early click, which has hidden the dot already.
    _notificationCircleView->Hide();
}

void PickUpRangeUpgradeButton::HandleButtonClickedEvent() {
    // Another screen holds the run: opening now would let closing resume it behind that screen.
    if (IsClockPaused()) return;
    _notificationCircleView->Hide();
    _pickUpRangeUpgradeScreen->Open();
}

void PickUpRangeUpgradeButton::SetLevel(int level, int maxLevel) {
    _levelLabel->SetText(_levelFormat.GetString(level, maxLevel));
}

} // namespace dravelund
