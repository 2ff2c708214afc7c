/*
 * Drives the stats popup for the next run's hero: a header with the animated skin, name and
 * description, and tabs for abilities, soul and mind. Show is the entry point; it reads the hero
 * from the startup service, refills the header and all three tabs, and then brings the first tab
 * to the front. The abilities and mind tabs build their lists by copying a hidden template, and
 * throw away the copies of the previous fill first. A tab button only reports its click and
 * changes its colours, while the screen decides which content is visible.
 */
#include "ui/menu/heroes/stats_screen_view.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/ability_description.h"
#include "gameplay/abilities/dash/dash_ability_config.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "meta/hero/hero_ambitions.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "meta/startup/game_startup_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/localisation/same_font_size_group.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/stats/stats_view.h"

#include <algorithm>

namespace dravelund {
namespace {

// None, and logged, for an ability whose description was left out: the tab lists the others.
const AbilityDescription* DescriptionOf(const AbilityData& ability) {
    try {
        // The pointer refers to the ability's own description and is meant for use at once, while
        // the ability is held. Only Error is caught; other exceptions pass through to the caller.
        return &ability.ItemDescription();
    } catch (const Error&) {
        Log::Error("AbilityDescription is missing on: {0}", ability.Name());
        return nullptr;
    }
}

} // namespace

void StatsScreenTabButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("background", _background).Required();
    fields("label", _label).Required();
    fields("backgroundActiveColor", _backgroundActiveColor);
    fields("backgroundInactiveColor", _backgroundInactiveColor);
    fields("labelActiveColor", _labelActiveColor);
    fields("labelInactiveColor", _labelInactiveColor);
}

void StatsScreenTabButton::Awake() {
    // Passes the click on as the button's own event, so the screen can listen without knowing the
    // inner button.
    _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
}

void StatsScreenTabButton::SetActiveView(bool active) const {
    _background->SetColor(active ? _backgroundActiveColor : _backgroundInactiveColor);
    _label->SetColor(active ? _labelActiveColor : _labelInactiveColor);
}

void StatsAbilityView::Describe(Fields& fields) {
    fields("abilityNameLocalizedText", _abilityNameLocalizedText).Required();
    fields("abilityDescriptionLocalizedText", _abilityDescriptionLocalizedText).Required();
    fields("iconImage", _iconImage).Required();
    fields("damageTypeIconImage", _damageTypeIconImage).Required();
    fields("damageTypeIconAspectRatioFitter", _damageTypeIconAspectRatioFitter);
    fields("damageTypeImagesSo", _damageTypeImagesSo).Required();
}

engine::Label& StatsAbilityView::NameLabel() const {
    return _abilityNameLocalizedText->Text();
}

engine::Label& StatsAbilityView::DescriptionLabel() const {
    return _abilityDescriptionLocalizedText->Text();
}

void StatsAbilityView::Setup(const AbilityDescription& description) const {
    SetAbilityIcon(description.Icon);
    SetDamageTypeIcon(_damageTypeImagesSo->GetDamageTypeImage(description.DamageType));
    // A localization key wins over the plain item name, which is shown as written and only serves
    // descriptions without a key.
    if (description.NameKey)
        _abilityNameLocalizedText->SetLocalizationKey(description.NameKey);
    else
        _abilityNameLocalizedText->SetValue(description.ItemName);
    _abilityDescriptionLocalizedText->SetLocalizationKey(description.DescriptionLocalizationKey());
}

void StatsAbilityView::SetDamageTypeIcon(AssetRef<Sprite> sprite) const {
    // Set on each call, in both directions, so a view that hid its icon for a missing sprite shows
    // it again when it gets one.
    _damageTypeIconImage->SetEnabled(bool(sprite));
    if (!sprite) return;
    _damageTypeIconImage->SetSprite(sprite);
    // The ratio is width over height, so a 64 by 32 sprite gives 2. The height check avoids a
    // division by zero, and the fitter itself is optional.
    if (_damageTypeIconAspectRatioFitter && sprite->Bounds().Height > 0)
        _damageTypeIconAspectRatioFitter->SetAspectRatio(sprite->Bounds().Width / sprite->Bounds().Height);
}

void StatsScreenAbilitiesTab::Describe(Fields& fields) {
    fields("container", _container).Required();
    fields("template", _template).Required();
    fields("dashDescriptionLocalizedText", _dashDescriptionLocalizedText).Required();
}

void StatsScreenAbilitiesTab::ClearAbilityViews() {
    // A view that no longer exists is skipped. The others are hidden before being destroyed, so
    // they are out of sight even if the object outlasts this call.
    for (const Ref<StatsAbilityView>& view : _abilitiesView)
        if (view) {
            view->GetObject().SetActive(false);
            view->GetObject().Destroy();
        }
    _abilitiesView.clear();
}

void StatsScreenAbilitiesTab::Setup(const HeroData& hero) {
    _template->GetObject().SetActive(false);
    ClearAbilityViews();
    for (const AssetRef<AbilityData>& ability : ListedAbilities(hero)) {
        // An ability without a description gets no row, and the loop goes on with the next one.
        if (const AbilityDescription* description = DescriptionOf(*ability)) CreateAbilityView(*description);
    }
    // Set even for a hero without a dash config, so the key of the hero shown before isn't simply
    // left in place.
    _dashDescriptionLocalizedText->SetLocalizationKey(
        hero.DashAbilityConfig() ? hero.DashAbilityConfig()->DescriptionKey : LocalizationKey{});
    // Has to come last: the common size depends on the names of all the rows, so each must exist
    // and have its text.
    FitAbilityNames();
}

// The pools hold their hero's start ability too, since the level-ups offer it from there, so it is listed once.
std::vector<AssetRef<AbilityData>> StatsScreenAbilitiesTab::ListedAbilities(const HeroData& hero) {
    std::vector<AssetRef<AbilityData>> abilities;
    const auto add = [&abilities](const AssetRef<AbilityData>& ability) {
        // Skips empty entries and repeats while keeping the order. A unique ability A and a pool
        // of B, A, C are listed as A, B, C. The list is captured by reference, so the copy of this
        // lambda that for_each takes still adds to the same one.
        if (ability && std::ranges::find(abilities, ability) == abilities.end()) abilities.push_back(ability);
    };
    add(hero.HeroUniqueAbility());
    std::ranges::for_each(hero.HeroAbilitiesPool(), add);
    return abilities;
}

void StatsScreenAbilitiesTab::CreateAbilityView(const AbilityDescription& description) {
    const Ref<StatsAbilityView> view = engine::Instantiate(_template, _container->GetObject());
    // Setup keeps the template inactive, so each copy is switched on explicitly.
    view->GetObject().SetActive(true);
    view->Setup(description);
    _abilitiesView.push_back(view);
}

// The names share one size, that of the one that had to shrink most to fit; the descriptions keep their own.
void StatsScreenAbilitiesTab::FitAbilityNames() const {
    // The group lives only for this call. Names that change later aren't fitted again until the
    // next Setup.
    SameFontSizeGroup names;
    for (const Ref<StatsAbilityView>& view : _abilitiesView)
        names.Add(&view->NameLabel());
    names.Fit();
}

void StatsScreenMindTabThoughtView::Describe(Fields& fields) {
    fields("thoughtIconImage", _thoughtIconImage).Required();
    fields("thoughtRarityImage", _thoughtRarityImage).Required();
}

void StatsScreenMindTabThoughtView::Setup(const Thought& thought) const {
    _thoughtIconImage->SetSprite(thought.Icon);
    _thoughtRarityImage->SetSprite(thought.RarityIcon);
}

void StatsScreenMindTab::Describe(Fields& fields) {
    fields("powerLabel", _powerLabel).Required();
    fields("soulLevelLabel", _soulLevelLabel).Required();
    fields("fromSoulLabel", _fromSoulLabel).Required();
    fields("ambitionsLabel", _ambitionsLabel).Required();
    fields("fromAmbitionsLabel", _fromAmbitionsLabel).Required();
    fields("thoughtTemplate", _thoughtTemplate).Required();
    fields("thoughtsListingRoot", _thoughtsListingRoot).Required();
    fields("fromThoughtsLabel", _fromThoughtsLabel).Required();
}

void StatsScreenMindTab::Inject(Container& services) {
    services.Inject(_storage, _minds, _settings);
}

void StatsScreenMindTab::Setup(HeroData& hero) {
    // The total comes from the hero's mind and isn't summed from the three parts below. A change
    // in how power is counted must therefore be carried over to those parts, or the figures on
    // this tab stop matching.
    _powerLabel->SetText(ToText(_minds->GetHeroMind(hero).CalculateHeroPower()));
    SetupFromSoulPart();
    SetupFromAmbitionsPart(hero);
    SetupFromThoughtsPart(hero);
}

// Shows the bare upgrade count, while the soul tab writes a rank one higher: 7 upgrades read 7
// here and 8 there. At 10 power per level they contribute 70.
void StatsScreenMindTab::SetupFromSoulPart() const {
    const int soul = _storage->StatUpgradeLevels().UpgradesCount();
    _soulLevelLabel->SetText(ToText(soul));
    _fromSoulLabel->SetText(ToText(soul * _settings->PowerPerSoulLevel()));
}

void StatsScreenMindTab::SetupFromAmbitionsPart(HeroData& hero) const {
    const HeroAmbitions& ambitions = _minds->GetHeroMind(hero).Ambitions;
    // Only unlocked stages give power; the total merely completes the label. With 3 of 12 stages
    // unlocked and 20 power each, the labels read 3 / 12 and 60.
    const int stages = ambitions.GetUnlockedAmbitionStagesCount();
    _ambitionsLabel->SetText(Format("{0} / {1}", stages, ambitions.GetTotalAmbitionStagesCount()));
    _fromAmbitionsLabel->SetText(ToText(stages * _settings->PowerPerReachedAmbitionStage()));
}

void StatsScreenMindTab::SetupFromThoughtsPart(HeroData& hero) {
    _thoughtTemplate->GetObject().SetActive(false);
    for (const Ref<StatsScreenMindTabThoughtView>& view : _thoughtViews)
        if (view) {
            view->GetObject().SetActive(false);
            view->GetObject().Destroy();
        }
    _thoughtViews.clear();
    // Summed from each thought's own power, with no factor from the settings: thoughts of 15 and
    // 25 give 40. Without active thoughts the list stays empty and the label reads 0.
    int fromThoughts = 0;
    for (const ThoughtPtr& thought : _minds->GetHeroMind(hero).Slots.GetActiveThoughts()) {
        const Ref<StatsScreenMindTabThoughtView> view =
            engine::Instantiate(_thoughtTemplate, _thoughtsListingRoot->GetObject());
        view->GetObject().SetActive(true);
        view->Setup(*thought);
        _thoughtViews.push_back(view);
        fromThoughts += thought->Power;
    }
    _fromThoughtsLabel->SetText(ToText(fromThoughts));
}

void StatsScreenView::TabToWindowPair::Describe(Fields& fields) {
    fields("button", Button).Required();
    fields("content", Content).Required();
}

void StatsScreenView::Describe(Fields& fields) {
    fields("popupPanelView", _popupPanelView).Required();
    fields("closeButton", _closeButton).Required();
    fields("heroAnimator", _heroAnimator).Required();
    fields("heroNameLocalizedText", _heroNameLocalizedText).Required();
    fields("heroDescriptionLocalizedText", _heroDescriptionLocalizedText).Required();
    fields("tabs", _tabs);
    fields("abilitiesTab", _abilitiesTab).Required();
    fields("soulTab", _soulTab).Required();
    fields("mindTab", _mindTab).Required();
}

void StatsScreenView::Inject(Container& services) {
    services.Inject(_startup);
}

void StatsScreenView::Awake() {
    // The popup starts shut and without a closing transition; Show opens it.
    _popupPanelView->CloseInstantly();
    _closeButton->OnClick.Subscribe(this, [this] { _popupPanelView->Close(); });
}

void StatsScreenView::Start() {
    // The handler keeps a reference to the element of _tabs, not a copy. The list must not grow,
    // shrink or be reordered after this, or the references would no longer lead to their own tabs.
    for (const TabToWindowPair& tab : _tabs)
        tab.Button->ClickedEvent.Subscribe(this, [this, &tab] { SwitchTab(tab); });
}

void StatsScreenView::Show() {
    const AssetRef<HeroData> hero = _startup->Hero();
    // Leaves before the popup opens, so a missing hero never brings up an empty screen.
    if (!hero) return Log::Error("The stats screen has no hero to show");
    _popupPanelView->Open();
    SetupHero(*hero);
    _abilitiesTab->Setup(*hero);
    _soulTab->Setup(*hero);
    _mindTab->Setup(*hero);
    // Each opening starts on the first tab, whichever was in front when the screen was last
    // closed. The tabs must already be filled only in the sense that switching itself sets up no
    // content.
    if (!_tabs.empty()) SwitchTab(_tabs.front());
}

void StatsScreenView::SetupHero(HeroData& hero) const {
    // Without a skin, or with one that has no animations, the animator is left as it is. The texts
    // below come from the hero, whatever the skin.
    if (const AssetRef<SkinData> skin = _startup->HeroSkin(); skin && skin->Animations())
        _heroAnimator->Play(skin->Animations()->IdleAnimation());
    _heroNameLocalizedText->SetLocalizationKey(hero.NameKey());
    _heroDescriptionLocalizedText->SetLocalizationKey(hero.Description());
}

void StatsScreenView::SwitchTab(const TabToWindowPair& tab) const {
    for (const TabToWindowPair& pair : _tabs) {
        // Tabs are told apart by address, so the argument must be an element of _tabs. A copy
        // would match none of them and leave all contents hidden.
        pair.Button->SetActiveView(&pair == &tab);
        pair.Content->SetActive(&pair == &tab);
    }
}

} // namespace dravelund
