/*
 * Presents a level-up offer: it builds a card for each item, sizes the panel around the cards,
 * slides it in, and passes the player's answer to the view model. ShowPanel and HidePanel answer
 * the view model's requests, with _isActive keeping repeated calls out. The cards and the reroll
 * row only report clicks; LevelUpScreen decides whether they count. A pick sets _lockSelection and
 * is sent on after a short delay, and the lock holds until SetupPanel deals new cards. Slides run
 * at one speed set in Awake, so their duration follows from the distance.
 */
#include "ui/run/levelup/level_up_screen.h"

#include "core/ecs/world_provider.h"
#include "core/utils/coroutine_extensions.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "shell/localisation/same_font_size_group.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "shell/widgets/orientation/ui_orientation_controller.h"
#include "ui/run/hud/inventory_panels.h"
#include "ui/run/hud/level_display.h"

namespace dravelund {
namespace {

// Seconds between a click on a card and the moment its item reaches the view model.
constexpr float PickDelay = 0.2f;
constexpr float RaiseTimeShortfall = 0.25f; // The raise is this much shorter than the time it is given.
constexpr Vec3 RaiseOffset(0, 25, 0);
constexpr Vec3 RaiseGrowth(0.03f);

} // namespace

void GuiBaseItemUpgradeButton::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("itemName", _itemName).Required();
    fields("iconImage", _iconImage).Required();
}

void GuiBaseItemUpgradeButton::Awake() {
    _button = GetComponent<Button>();
    if (_button)
        _button->OnClick.Subscribe(this, [this] {
            // LevelUpScreen::SetupPanel sets OnSelected after the card is created, so it can still
            // be empty here.
            if (OnSelected) OnSelected();
        });
}

void GuiBaseItemUpgradeButton::Setup(const BaseItemData& upgradeItem) {
    _itemName->SetText(upgradeItem.ItemDescription().GetItemName());
    _iconImage->SetSprite(upgradeItem.ItemDescription().Icon);
    ResetSelectedView();
}

void GuiBaseItemUpgradeButton::ResetSelectedView() {
    _root->SetLocalPosition(Vec3(0));
    _root->SetLocalScale(1);
}

void GuiBaseItemUpgradeButton::ShowSelectedView(float duration) {
    StartRoutine(RaiseSelected(duration));
}

Routine GuiBaseItemUpgradeButton::RaiseSelected(float duration) {
    const Vec3 start = _root->LocalPosition(), target = start + RaiseOffset;
    // The tween's callback holds the root itself and not the card component, so it never reads a
    // member through this.
    const Ref<Transform> root = _root;
    // The floor keeps the length from going negative: given 0.5 seconds the raise lasts 0.25,
    // given 0.2 it gets 0.
    co_await TweenExtensions::Progress(std::max(0.f, duration - RaiseTimeShortfall), [root, start, target](float p) {
        const float eased = EasingFunctions::DefaultEasing(p);
        root->SetLocalPosition(start + eased * (target - start));
        // Only the growth is clamped. An easing that overshoots may carry the position past its
        // target, but the scale stays between 1 and 1.03.
        root->SetLocalScale(Vec3(1) + Clamp01(eased) * RaiseGrowth);
    });
}

void GuiAbilityUpgradeButton::Describe(Fields& fields) {
    GuiBaseItemUpgradeButton::Describe(fields);
    fields("description", _description).Required();
    fields("levelDisplay", _levelDisplay).Required();
}

void GuiAbilityUpgradeButton::Setup(const BaseItemData& upgradeItem) {
    GuiBaseItemUpgradeButton::Setup(upgradeItem);
    const auto* ability = dynamic_cast<const AbilityData*>(&upgradeItem);
    // An item that is no ability still has its name and icon from the base; the description and
    // level stay as the template has them.
    if (!ability) return;
    _description->SetText(ability->UpgradeDescription());
    _levelDisplay->SetupWithNextLevel(ability->Level(), ability->ItemDescription().MaxLevel);
}

void RerollPanel::Describe(Fields& fields) {
    fields("rerollSkipAdButton", _rerollSkipAdButton).Required();
    fields("rerollKeysButton", _rerollKeysButton).Required();
    fields("rerollKeysLabel", _rerollKeysLabel).Required();
    fields("claimAllMidasButton", _claimAllMidasButton).Required();
}

void RerollPanel::Awake() {
    _rerollSkipAdButton->OnClick.Subscribe(this, [this] {
        // Hidden before the event is raised, so one offer cannot get a second click on it.
        // ShowRerollPanel brings it back.
        _rerollSkipAdButton->GetObject().SetActive(false);
        RerollSkipAdClickedEvent.Raise();
    });
    _rerollKeysButton->OnClick.Subscribe(this, [this] {
        _rerollKeysButton->GetObject().SetActive(false);
        RerollKeysClickedEvent.Raise();
    });
    // This button stays visible when clicked; repeated clicks are turned away by the lock in
    // LevelUpScreen::HandleClaimAll.
    _claimAllMidasButton->OnClick.Subscribe(this, [this] { ClaimAllMidasClickedEvent.Raise(); });
}

void RerollPanel::ShowRerollPanel(bool skipAd, int rerollKeyPrice, int keysTotal) {
    _claimAllMidasButton->GetObject().SetActive(false);
    _rerollSkipAdButton->GetObject().SetActive(skipAd);
    _rerollKeysButton->GetObject().SetActive(true);
    // Keys owned come first, then the price. With 3 keys and a price of 5 the button is shown but
    // cannot be pressed; exactly 5 keys are enough.
    _rerollKeysLabel->SetText(Format("{0} / {1} <sprite=4>", keysTotal, rerollKeyPrice));
    _rerollKeysButton->SetInteractable(keysTotal >= rerollKeyPrice);
}

void RerollPanel::ShowClaimAllPanel() {
    _claimAllMidasButton->GetObject().SetActive(true);
    _rerollSkipAdButton->GetObject().SetActive(false);
    _rerollKeysButton->GetObject().SetActive(false);
}

void RerollPanel::HidePanel() {
    _claimAllMidasButton->GetObject().SetActive(false);
    _rerollSkipAdButton->GetObject().SetActive(false);
    _rerollKeysButton->GetObject().SetActive(false);
}

bool RerollPanel::IsShown() const {
    // Reads each button's own flag, not whether its parents are active, because FitPanelToElements
    // asks before ShowPanel has activated the panel.
    return _claimAllMidasButton->GetObject().ActiveSelf() || _rerollSkipAdButton->GetObject().ActiveSelf() ||
           _rerollKeysButton->GetObject().ActiveSelf();
}

void LevelUpScreen::Describe(Fields& fields) {
    fields("orientationController", _orientationController).Required();
    fields("panelRoot", _panelRoot).Required();
    fields("elementsParent", _elementsParent).Required();
    fields("rerollPanel", _rerollPanel).Required();
    fields("experienceAndInventoryPanelRoot", _experienceAndInventoryPanelRoot).Required();
    fields("inventoryPanel", _inventoryPanel).Required();
    fields("experiencePanel", _experiencePanel).Required();
    fields("abilityUpgradeCommon", _abilityUpgradeCommon).Required();
    fields("abilityUpgradeUncommon", _abilityUpgradeUncommon).Required();
    fields("abilityUpgradeRare", _abilityUpgradeRare).Required();
    fields("abilityUpgradeLegendary", _abilityUpgradeLegendary).Required();
    fields("shownPosition", _shownPosition).Required();
    fields("hiddenPosition", _hiddenPosition).Required();
    fields("afterPosition", _afterPosition).Required();
    fields("room", _room);
    fields("reach", _reach);
    fields("minPanelWidth", _minPanelWidth).AtLeast(0.f);
    fields("maxPanelHeight", _maxPanelHeight).AtLeast(1.f);
    fields("duration", _duration).AtLeast(0.01f);
    fields("backImage", _backImage).Required();
    fields("startBackColor", _startBackColor);
    fields("finishBackColor", _finishBackColor);
}

void LevelUpScreen::Awake() {
    // For example, 1200 units in 0.4 seconds give 3000 units a second. The fallback to 1 covers
    // hidden and shown positions that coincide, since later durations divide by this speed.
    _panelMovementSpeed = glm::distance(_hiddenPosition->Position(), _shownPosition->Position()) / _duration;
    if (_panelMovementSpeed <= 0) _panelMovementSpeed = 1;
    _panelRoot->SetActive(false);
    _experienceAndInventoryPanelRoot->SetActive(false);
    _backImage->SetColor(_startBackColor);
    _backImage->SetEnabled(false);
    _rerollPanel->ClaimAllMidasClickedEvent.Subscribe(this, &LevelUpScreen::HandleClaimAllMidasClicked);
    _rerollPanel->RerollSkipAdClickedEvent.Subscribe(this, &LevelUpScreen::HandleRerollSkipAdClicked);
    _rerollPanel->RerollKeysClickedEvent.Subscribe(this, &LevelUpScreen::HandleRerollKeysClicked);
    OrientationTracker::GetInstance().OrientationChangedEvent.Subscribe(this,
                                                                        [this](ScreenOrientation) { HandleTurn(); });
}

// A window reshaped while the panel rests takes it to where it rests in the new shape.
void LevelUpScreen::LateUpdate() {
    // A running slide is left alone, or this would pull the panel away from the tween. Without
    // both rectangles there is no rest position to work out.
    if (!_isActive || !_room || !_reach || _panelMovementCoroutine.IsRunning()) return;
    const Vec3 rest = RestPosition();
    // The half-unit tolerance keeps tiny differences from moving the panel every frame.
    if (glm::distance(rest, _shownPosition->Position()) < 0.5f) return;
    _shownPosition->SetPosition(rest);
    _panelRoot->GetTransform().SetPosition(rest);
}

void LevelUpScreen::SetViewModel(LevelUpScreenViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowRequestedEvent.Subscribe(this, &LevelUpScreen::ShowPanel);
    viewModel.OnHideRequestedEvent.Subscribe(this, &LevelUpScreen::HidePanel);
}

void LevelUpScreen::ShowPanel() {
    // A second request while the panel is up is ignored; HidePanel must come between two offers.
    if (std::exchange(_isActive, true)) return;
    SetupPanel(ViewModel().UpgradeItemData);
    // Must follow SetupPanel: that call measured the panel with the reroll row as the last offer
    // left it, and this one sets the row and fits again.
    ConfigureRerollPanel();
    _experienceAndInventoryPanelRoot->SetActive(true);
    _experiencePanel->ShowNewLevelView();
    if (const Entity hero = WorldProvider::Hero(); hero.IsAlive()) {
        const InventoryComponent& inventory = hero.Get<InventoryComponent>();
        _inventoryPanel->UpdateInventoryPanel(inventory.Artefacts, inventory.Abilities);
    }

    Transform& panel = _panelRoot->GetTransform();
    panel.SetPosition(_hiddenPosition->Position());
    // Measured after the fits above, which may have moved the shown position. At 3000 units a
    // second, 1500 units take 0.5 seconds.
    const float duration = glm::distance(panel.Position(), _shownPosition->Position()) / _panelMovementSpeed;
    _panelRoot->SetActive(true);
    GetObject().SetActive(true);
    _panelMovementCoroutine.Start(SlideIn(duration));
}

// A turn while the offer is up deals it again in the new shape, and the panel goes to where it rests in that shape. A
// pick under way is left to finish.
void LevelUpScreen::HandleTurn() {
    // SetupPanel destroys the cards and clears the lock, so running it now would remove the picked
    // card in the middle of its raise and let a second answer through.
    if (!_isActive || _lockSelection) return;
    // The reroll row is not configured again, so a reroll button already used for this offer stays
    // hidden.
    SetupPanel(ViewModel().UpgradeItemData);
    Canvas::ForceUpdateCanvases();
    const float duration =
        glm::distance(_panelRoot->GetTransform().Position(), _shownPosition->Position()) / _panelMovementSpeed;
    _panelMovementCoroutine.Start(SlideIn(duration));
}

Routine LevelUpScreen::SlideIn(float duration) {
    co_await TweenExtensions::Move(_panelRoot->GetTransform(), _shownPosition->Position(), duration);
    // The backdrop appears only once the panel has arrived, and its fade takes as long again: with
    // a 0.4 second slide it is fully coloured after 0.8.
    _backImage->SetEnabled(true);
    _backImage->SetRaycastTarget(true);
    _backFadeCoroutine.Start(TweenExtensions::Color(_backImage, _finishBackColor, duration));
}

void LevelUpScreen::HidePanel() {
    if (!std::exchange(_isActive, false)) return;
    // Drops a pick still waiting out its delay, which could otherwise answer the next offer.
    _pendingPick.Reset();
    _experienceAndInventoryPanelRoot->SetActive(false);
    // Turned off at once, so the fading backdrop does not catch clicks meant for what lies behind
    // it.
    _backImage->SetRaycastTarget(false);

    const float duration =
        glm::distance(_panelRoot->GetTransform().Position(), _afterPosition->Position()) / _panelMovementSpeed;
    const Ref<GameObject> panel = _panelRoot;
    _panelMovementCoroutine.Start(
        SetOnComplete(TweenExtensions::Move(panel->GetTransform(), _afterPosition->Position(), duration),
                      [panel] { panel->SetActive(false); }));
    // Runs as long as the slide out. At its end the panel goes back to the hidden position, since
    // it left towards _afterPosition.
    _backFadeCoroutine.Start(SetOnComplete(TweenExtensions::Color(_backImage, _startBackColor, duration), [this] {
        _backImage->SetEnabled(false);
        _panelRoot->GetTransform().SetPosition(_hiddenPosition->Position());
    }));
}

void LevelUpScreen::SetupPanel(const std::vector<AssetRef<BaseItemData>>& upgradeItemData) {
    _lockSelection = false;
    // Out of the layout at once: destruction waits for the end of the frame.
    for (const Ref<GuiBaseItemUpgradeButton>& element : _elements)
        if (element) {
            element->GetObject().SetActive(false);
            element->GetObject().Destroy();
        }
    _elements.clear();

    SameFontSizeGroup names, descriptions;
    for (const AssetRef<BaseItemData> item : upgradeItemData) {
        const Ref<GuiBaseItemUpgradeButton> button = SetupUpgradeElement(*item);
        button->OnSelected = [this, button, item] {
            // Refuses clicks after a choice has been made and while the panel is sliding out.
            if (_lockSelection || !_isActive) return;
            // Held in _pendingPick so that HidePanel can cancel it.
            _pendingPick.StartRoutine(Pick(button, item));
        };
        names.Add(button->NameLabel());
        if (const auto* ability = dynamic_cast<GuiAbilityUpgradeButton*>(button.Get()))
            descriptions.Add(ability->DescriptionLabel());
    }
    // Fitted once all labels are collected, and before the panel is sized, because text size can
    // change what the layout measures.
    names.Fit();
    descriptions.Fit();
    FitPanelToElements();
}

// The panel is as large as its offers and the frame around them, so that fewer offers make a smaller panel, though
// never narrower than its title and buttons need, and scaled down when it would be too tall; without the reroll row the
// offers take its room. The frame is as written for the screen's shape: the offers lie in a column upright, in a row
// wide.
void LevelUpScreen::FitPanelToElements() {
    const Ref<LayoutGroup> layout = _elementsParent->GetComponent<LayoutGroup>();
    if (!layout || _elements.empty()) return;
    // Puts the layout for the current orientation in place before its offsets are read and changed
    // below.
    _orientationController->ForceUpdate();
    RectTransform& elements = *_elementsParent->GetComponent<RectTransform>();
    if (!_rerollPanel->IsShown()) {
        const float rerollBottom = _rerollPanel->GetComponent<RectTransform>()->OffsetMin().y;
        // Lowers the cards' bottom edge to that of the missing row: from 140 to 30, say. The min
        // leaves an edge that is already lower where it is.
        elements.SetOffsetMin({elements.OffsetMin().x, std::min(elements.OffsetMin().y, rerollBottom)});
    }
    // The margins on both sides added together: offsets of (20, 140) and (-20, -90) give a frame
    // of 40 by 230, so offers of 600 by 500 need a panel of 640 by 730.
    const Vec2 frame = elements.OffsetMin() - elements.OffsetMax();
    const Vec2 offers(layout->Measure(Axis::Horizontal).Preferred, layout->Measure(Axis::Vertical).Preferred);
    const Vec2 size = offers + frame;
    _panelRoot->GetComponent<RectTransform>()->SetSize({std::max(size.x, _minPanelWidth), size.y});
    // With a limit of 900, a height of 1200 is scaled to 0.75; a panel within the limit keeps
    // scale 1.
    _panelRoot->GetTransform().SetLocalScale(std::min(1.f, _maxPanelHeight / size.y));
    // Without both rectangles the shown position stays where it was placed.
    if (!_room || !_reach) return;
    // RestPosition reads world transforms, which have to reflect the size and scale just set.
    Canvas::ForceUpdateCanvases();
    _shownPosition->SetPosition(RestPosition());
}

// The room is what the HUD leaves clear. A panel too wide for it covers the inventory beside it whole rather than
// cutting into the column of counters, the pause button or the track's caption on the other side.
Vec3 LevelUpScreen::RestPosition() const {
    const Transform& panel = _panelRoot->GetTransform();
    const Mat4& world = panel.LocalToWorld();
    const Vec2 local = _panelRoot->GetComponent<RectTransform>()->Size();
    // The size of the upright box around the panel in world units, whatever its scale or rotation:
    // 400 by 300 at scale 0.5 gives 200 by 150, and a quarter turn on top of that 150 by 200.
    const Vec2 size = glm::abs(Vec2(world[0]) * local.x) + glm::abs(Vec2(world[1]) * local.y);
    const Rect room = _room->WorldBounds(), reach = _reach->WorldBounds();
    const Vec2 share = _room->Pivot();
    // The room's pivot divides the spare width. A panel 600 wide in a room 1000 wide starting at
    // 100, with pivot 0.5, has its left edge at 300. One too wide for the room starts at the left
    // edge of the reach.
    const float left = size.x <= room.Width ? room.X + share.x * (room.Width - size.x) : reach.X;
    // Height is judged separately from width. If the panel is taller than the reach as well, the
    // spare height is negative and the pivot divides the overhang instead.
    const Rect& across = size.y <= room.Height ? room : reach;
    const float bottom = across.Y + share.y * (across.Height - size.y);
    // This is the middle of the panel, which fits a panel whose own pivot is at its centre. Depth
    // is kept from the shown position.
    return {left + size.x / 2, bottom + size.y / 2, _shownPosition->Position().z};
}

Ref<GuiBaseItemUpgradeButton> LevelUpScreen::SetupUpgradeElement(const BaseItemData& itemData) {
    const Ref<GuiBaseItemUpgradeButton> button = Instantiate(TemplateFor(itemData), _elementsParent->GetObject());
    // Recorded so that the next SetupPanel can remove it. The card is filled in before it is
    // activated.
    _elements.push_back(button);
    button->Setup(itemData);
    button->GetObject().SetActive(true);
    return button;
}

Template<GuiBaseItemUpgradeButton> LevelUpScreen::TemplateFor(const BaseItemData& itemData) const {
    switch (itemData.ItemRarity()) {
    case RarityEnum::Legendary: return _abilityUpgradeLegendary;
    // Epic has no template of its own and shares the rare one; any rarity not named here gets the
    // common one.
    case RarityEnum::Epic:
    case RarityEnum::Rare: return _abilityUpgradeRare;
    case RarityEnum::Uncommon: return _abilityUpgradeUncommon;
    default: return _abilityUpgradeCommon;
    }
}

Routine LevelUpScreen::Pick(Ref<GuiBaseItemUpgradeButton> button, AssetRef<BaseItemData> item) {
    // Set before the wait, so another card clicked during the delay is ignored.
    _lockSelection = true;
    button->ShowSelectedView(PickDelay);
    co_await WaitForSeconds(PickDelay);
    ViewModel().SelectItem(item);
}

void LevelUpScreen::ConfigureRerollPanel() {
    const LevelUpScreenViewModel& viewModel = ViewModel();
    // Reroll takes precedence if both flags are set.
    if (viewModel.ShowReroll)
        _rerollPanel->ShowRerollPanel(viewModel.SkipAdAvailable(), viewModel.RerollPrice,
                                      viewModel.GetCurrentKeysCount());
    else if (viewModel.ShowClaimAll)
        _rerollPanel->ShowClaimAllPanel();
    else
        _rerollPanel->HidePanel();
    // Whether the row is shown decides how far down the cards reach, so the fit has to come after
    // the choice above.
    FitPanelToElements();
}

void LevelUpScreen::HandleClaimAll() {
    if (_lockSelection || !_isActive) return;
    ViewModel().ClaimAll(
        [this] {
            // The lock is taken when the view model calls back, not on the click; until then a
            // card can still be picked.
            _lockSelection = true;
            for (const Ref<GuiBaseItemUpgradeButton>& element : _elements)
                element->ShowSelectedView(PickDelay);
        },
        PickDelay);
}

void LevelUpScreen::HandleClaimAllMidasClicked() {
    HandleClaimAll();
}

void LevelUpScreen::HandleRerollSkipAdClicked() {
    // HidePanel clears _isActive at once while the panel stays visible until its slide ends, so a
    // click in that time is dropped.
    if (_isActive) ViewModel().RerollSkipAd();
}

void LevelUpScreen::HandleRerollKeysClicked() {
    if (_isActive) ViewModel().RerollKeys();
}

} // namespace dravelund
