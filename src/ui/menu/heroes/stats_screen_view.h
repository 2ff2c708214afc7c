/*
 * Declares the components of a hero pop-up: a root view, its tab buttons and the tabs for
 * abilities and mind, while the soul tab comes from its own header. The root's Show takes no
 * argument, whereas SetupHero and the Setup methods of the two tabs take a HeroData, so a hero has
 * to be obtained first and then handed down. Components name their fields in Describe; the root
 * and the mind tab also receive services through Inject.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/heroes/stats_screen_soul_tab.h"

namespace dravelund {

class AbilityData;
class DamageTypeImagesSo;
class IGameStartupService;
class ImageSheetAnimator;
class LocalizedTextWithParameters;
class PopupPanelView;
class Thought;
class ThoughtsGenerationSettings;
struct AbilityDescription;

class StatsScreenTabButton : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActiveView(bool active) const;

    // Carries no payload, so a subscriber must already know which button it listens to;
    // TabToWindowPair keeps that link between button and content.
    Event<> ClickedEvent;

private:
    void Awake() override;

    Ref<engine::Button> _button;
    Ref<engine::Image> _background;
    Ref<engine::Label> _label;
    Color _backgroundActiveColor, _backgroundInactiveColor, _labelActiveColor, _labelInactiveColor;
};

class StatsAbilityView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const AbilityDescription& description) const;
    // Writes straight through _iconImage with no check, so that reference must be set before the
    // call.
    void SetAbilityIcon(AssetRef<Sprite> sprite) const { _iconImage->SetSprite(sprite); }
    // None hides it.
    void SetDamageTypeIcon(AssetRef<Sprite> sprite) const;

    engine::Label& NameLabel() const;
    engine::Label& DescriptionLabel() const;

private:
    Ref<LocalizedTextWithParameters> _abilityNameLocalizedText, _abilityDescriptionLocalizedText;
    Ref<engine::Image> _iconImage, _damageTypeIconImage;
    // Gives the damage type's icon its own proportions.
    Ref<engine::AspectRatioFitter> _damageTypeIconAspectRatioFitter;
    AssetRef<DamageTypeImagesSo> _damageTypeImagesSo;
};

// The hero's start ability, its pool and its dash.
class StatsScreenAbilitiesTab : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const HeroData& hero);
    // The unique ability, then the pool in its order, each ability once.
    static std::vector<AssetRef<AbilityData>> ListedAbilities(const HeroData& hero);

private:
    void CreateAbilityView(const AbilityDescription& description);
    void ClearAbilityViews();
    void FitAbilityNames() const;

    Ref<RectTransform> _container;
    Ref<StatsAbilityView> _template;
    Ref<LocalizedTextWithParameters> _dashDescriptionLocalizedText;
    // Kept apart from _template, so the views made per ability can be cleared without losing the
    // pattern they come from.
    std::vector<Ref<StatsAbilityView>> _abilitiesView;
};

class StatsScreenMindTabThoughtView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Thought& thought) const;

private:
    Ref<engine::Image> _thoughtIconImage, _thoughtRarityImage;
};

// Where the hero's power comes from: soul upgrades, reached ambition stages and slotted thoughts.
class StatsScreenMindTab : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    // Needs a mutable hero, unlike the abilities tab, so a caller that holds a const HeroData
    // cannot fill this tab.
    void Setup(HeroData& hero);

private:
    void SetupFromSoulPart() const;
    void SetupFromAmbitionsPart(HeroData& hero) const;
    // The one non-const part of the three: it can change _thoughtViews, while the soul and
    // ambition parts can only write through the references they hold.
    void SetupFromThoughtsPart(HeroData& hero);

    Ref<engine::Label> _powerLabel, _soulLevelLabel, _fromSoulLabel, _ambitionsLabel, _fromAmbitionsLabel;
    Ref<StatsScreenMindTabThoughtView> _thoughtTemplate;
    Ref<RectTransform> _thoughtsListingRoot;
    Ref<engine::Label> _fromThoughtsLabel;
    std::vector<Ref<StatsScreenMindTabThoughtView>> _thoughtViews;
    Ref<IStorageService> _storage;
    Ref<IMindService> _minds;
    Ref<ThoughtsGenerationSettings> _settings;
};

// The pop-up that describes the next run's hero in three tabs. It only reads.
class StatsScreenView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // The hero has to come from the injected services. IGameStartupService::Hero() can give an
    // empty reference, which LoadGameState tests for before it counts a run.
    void Show();

private:
    // A plain struct and not a Component, with a Describe of its own so that the elements of _tabs
    // can be described too.
    struct TabToWindowPair {
        void Describe(Fields& fields);

        Ref<StatsScreenTabButton> Button;
        Ref<GameObject> Content;
    };

    void Awake() override;
    void Start() override;
    void SwitchTab(const TabToWindowPair& tab) const;
    void SetupHero(HeroData& hero) const;

    Ref<PopupPanelView> _popupPanelView;
    Ref<engine::Button> _closeButton;
    Ref<ImageSheetAnimator> _heroAnimator;
    Ref<LocalizedTextWithParameters> _heroNameLocalizedText, _heroDescriptionLocalizedText;
    std::vector<TabToWindowPair> _tabs;
    Ref<StatsScreenAbilitiesTab> _abilitiesTab;
    Ref<StatsScreenSoulTab> _soulTab;
    Ref<StatsScreenMindTab> _mindTab;
    Ref<IGameStartupService> _startup;
};

} // namespace dravelund
