/*
 * Runs three menu buttons, each of which takes the press of its engine button and raises it again
 * as its own event, so that a screen listens to the component and not to the widget inside it. The
 * heroes and mind buttons also hand their masked areas to the shared mask context at start, when
 * there is one. Their looks are pushed in from outside or read from services: upgrades light the
 * dot, storage decides the lock, and a loader's progress drives the comic's bar.
 */
#include "ui/menu/heroes/heroes_buttons.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "meta/soul/hero_upgrade_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/storage_data.h"
#include "shell/widgets/notification_circle_view.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {

void HeroesMainMenuButton::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("button", _button).Required();
    fields("lockedView", _lockedView);
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("upDuration", _upDuration).AtLeast(0);
    fields("downDuration", _downDuration).AtLeast(0);
    fields("scale", _scale).Positive();
    fields("maskedAreaView", _maskedAreaView);
}

void HeroesMainMenuButton::Inject(Container& services) {
    // Both services are optional: without the first the dot stays as it is, without the second no
    // mask is registered.
    if (services.CanResolve<IHeroUpgradeService>()) services.Inject(_heroUpgrades);
    if (services.CanResolve<MainMenuMasksContext>()) services.Inject(_masks);
}

void HeroesMainMenuButton::Start() {
    _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
    if (_masks) _masks->HeroesMenuButtonMask = _maskedAreaView;
    UpdateNotificationCircle();
}

void HeroesMainMenuButton::UpdateNotificationCircle() const {
    if (!_heroUpgrades) return;
    // Hidden first and shown again on either condition, so a dot left from an earlier call goes
    // out once nothing is available.
    _notificationCircleView->Hide();
    if (_heroUpgrades->IsAnyHeroUpgradeAvailableAndAffordable() || _heroUpgrades->IsAnyHeroesMindUpgradeAvailable())
        _notificationCircleView->Show();
}

Routine HeroesMainMenuButton::ClickEffect() {
    // Maps progress to a scale between 1 and _scale: at 1.1, an eased value of 0.5 gives 1.05.
    // Both halves of the pulse share it, the second run in reverse.
    const auto scaleTo = [this](float p) {
        _root->SetLocalScale(1 + (_scale - 1) * EasingFunctions::DefaultEasing(p));
    };
    co_await TweenExtensions::Progress(_upDuration, scaleTo);
    co_await TweenExtensions::ReverseProgress(_downDuration, scaleTo);
}

void MindButton::Describe(Fields& fields) {
    fields("mindButton", _mindButton).Required();
    fields("icon", _icon).Required();
    fields("mindScreenMask", _mindScreenMask);
    fields("mindButtonUnlockedView", _mindButtonUnlockedView).Required();
    fields("mindButtonLockedView", _mindButtonLockedView).Required();
    fields("heroMindIconsMap", _heroMindIconsMap);
}

void MindButton::Inject(Container& services) {
    services.Inject(_storage);
    if (services.CanResolve<MainMenuMasksContext>()) services.Inject(_masks);
}

void MindButton::Start() {
    if (_masks) _masks->MindMenuButtonMask = _mindScreenMask;
}

void MindButton::Awake() {
    _mindButton->OnClick.Subscribe(this, [this] {
        // The mask's action runs before the event reaches the screen.
        if (_mindScreenMask && _mindScreenMask->IsActive()) _mindScreenMask->TriggerAction();
        ClickedEvent.Raise();
    });
}

void MindButton::ConfigureMindButton(const dravelund::HeroData& previewHero) const {
    const bool unlocked = _storage->HeroesProvider().IsUnlocked(previewHero.CharacterId()) &&
                          _storage->GetStorageData().UserData.TutorialProgressionData.MindUnlocked;
    _mindButtonUnlockedView->SetActive(unlocked);
    _mindButtonLockedView->SetActive(!unlocked);
    // Heroes are matched by address, and one without an entry leaves the icon as it was.
    for (const auto& [hero, icon] : _heroMindIconsMap)
        if (hero.Get() == &previewHero) _icon->SetSprite(icon);
}

void ShowComicButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("loadingProgressImage", _loadingProgressImage).Required();
}

void ShowComicButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
}

void ShowComicButton::OnDestroy() {
    if (_button) _button->OnClick.Unsubscribe(this);
}

void ShowComicButton::SetLoadedView() const {
    _loadingProgressImage->SetEnabled(false);
    _button->SetInteractable(true);
}

void ShowComicButton::SetLoadingView() const {
    _loadingProgressImage->SetEnabled(true);
    // Refills the bar, which a former load may have left short.
    SetLoadingProgress(0);
    _button->SetInteractable(false);
}

void ShowComicButton::SetGreyedOut(bool greyedOut) const {
    _button->SetGreyedOut(greyedOut);
}

void ShowComicButton::SetLoadingProgress(float progress) const {
    Transform& bar = _loadingProgressImage->GetTransform();
    const Vec3 scale = bar.LocalScale();
    // The bar shows what is left to load: progress 0.25 gives a width of 0.75, and height and
    // depth are kept.
    bar.SetLocalScale({1 - progress, scale.y, scale.z});
}

} // namespace dravelund
