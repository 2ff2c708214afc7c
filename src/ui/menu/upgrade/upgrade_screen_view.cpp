/*
 * Joins the heroes hub to its view model. The model's show and hide events switch the root object
 * and set which ways the display may turn, while button events from the heroes screen open the
 * mind, stats and paintings screens. The way out runs through the model: the heroes screen's exit
 * event calls Close, which enters the main menu state.
 */
#include "ui/menu/upgrade/upgrade_screen_view.h"

#include "engine/container/container.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "meta/startup/game_startup_service.h"
#include "ui/menu/heroes/heroes_screen.h"
#include "ui/menu/heroes/stats_screen_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/upgrade/paintings_screen_view.h"

namespace dravelund {

void UpgradeScreenView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("heroesScreen", _heroesScreen).Required();
    fields("paintingsScreenView", _paintingsScreenView).Required();
    fields("mindScreenView", _mindScreenView).Required();
    fields("statsScreenView", _statsScreenView).Required();
}

void UpgradeScreenView::Inject(Container& services) {
    services.Inject(_startup);
}

void UpgradeScreenView::Initialize() {
    UpgradeScreenViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, [this] { Show(); });
    model.OnHideRequestedEvent.Subscribe(this, [this] { Hide(); });
    model.OnOpenChronologyEvent.Subscribe(this, [this](HeroData& hero) { _heroesScreen->OpenChronologyScreen(hero); });
    _heroesScreen->ExitHeroesScreenEvent.Subscribe(this, [this] { ViewModel().Close(); });
    _heroesScreen->MindButtonClickedEvent.Subscribe(this, [this] { OpenMindScreen(); });
    // For stats and paintings this view leaves the heroes screen as it is; only the way to the
    // mind screen hides it first.
    _heroesScreen->StatsButtonClickedEvent.Subscribe(this, [this] { _statsScreenView->Show(); });
    _heroesScreen->PaintingsButtonClickedEvent.Subscribe(this, [this] { _paintingsScreenView->Show(); });
    _mindScreenView->OnScreenCloseEvent.Subscribe(this, [this] { ShowHeroesScreen(); });
    _paintingsScreenView->ClosedEvent.Subscribe(this, [this] { ShowHeroesScreen(); });
    _heroesScreen->Setup();
    // Hidden only now, so that all below it has woken.
    Hide();
}

void UpgradeScreenView::Dispose() {
    if (HasViewModel()) {
        ViewModel().OnShowRequestedEvent.Unsubscribe(this);
        ViewModel().OnHideRequestedEvent.Unsubscribe(this);
        ViewModel().OnOpenChronologyEvent.Unsubscribe(this);
    }
    if (_heroesScreen) {
        _heroesScreen->ExitHeroesScreenEvent.Unsubscribe(this);
        _heroesScreen->MindButtonClickedEvent.Unsubscribe(this);
        _heroesScreen->StatsButtonClickedEvent.Unsubscribe(this);
        _heroesScreen->PaintingsButtonClickedEvent.Unsubscribe(this);
    }
    if (_mindScreenView) _mindScreenView->OnScreenCloseEvent.Unsubscribe(this);
}

void UpgradeScreenView::Show() const {
    // The order counts. A display lying in landscape is first turned to portrait outright, then
    // landscape is ruled out, and only then is auto-rotation handed back. One that is already
    // upright skips the forced turn.
    const ScreenOrientation orientation = Screen::Orientation();
    if (orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight)
        Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::AllowAutoRotationToLandscape(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    _root->SetActive(true);
    ShowHeroesScreen();
}

void UpgradeScreenView::Hide() const {
    // Lifts the limit that Show sets. Initialize ends here too, so landscape stays allowed until
    // the first Show.
    Screen::AllowAutoRotationToLandscape(true);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    _root->SetActive(false);
}

void UpgradeScreenView::OpenMindScreen() const {
    const AssetRef<HeroData> hero = _startup->Hero();
    // Left before the heroes screen is hidden: with no hero the mind screen cannot be set up, and
    // the player would face an empty hub.
    if (!hero) return;
    _heroesScreen->Hide();
    _mindScreenView->Setup(*hero);
    _mindScreenView->OpenScreen();
}

void UpgradeScreenView::ShowHeroesScreen() const {
    _heroesScreen->Show();
}

} // namespace dravelund
