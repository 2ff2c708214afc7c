/*
 * Tests the settings, language, joystick and cloud save screens against a launched game, partly
 * through view models built by hand and partly through the screens the menu state machine opens.
 * What a view model changes goes to the shared storage service, so the tests read it back from the
 * preferences, the wallet or another screen. Those about saving let time run and then relaunch,
 * since only a new start shows what was really stored. The cloud tests upload a save, let the
 * local one drift apart from it and download it again.
 */
#include "engine/application.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/localisation/localization_manager.h"
#include "shell/online/authentication_service.h"
#include "shell/online/cloud_storage.h"
#include "shell/scene_loading/scenes_registry.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/settings/cloud_storage_screen_view.h"
#include "ui/menu/settings/settings_screen_view.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/run/hud/hud_panels.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Settings : public GameTest {
protected:
    Settings() { Launch(); }

    // The helpers look their service up at each call and keep nothing, so a test can use them on
    // both sides of a Relaunch.
    static IStorageService& Storage() { return Resolve<IStorageService>(); }
    static PreferencesProvider& Preferences() { return Storage().Preferences(); }
    static WalletProvider& Purse() { return Storage().Wallet(); }
    static MainMenuStateMachine& Menu() { return Resolve<MainMenuStateMachine>(); }
    // Tests compare heroes by address, which relies on a hero loaded twice by one id being the
    // same object.
    static HeroData& Hero(const std::string& id) { return *Content::Load<HeroData>("heroes/" + id + "/hero"); }

    static CloudStorageControlsPanelViewModel CloudPanel() {
        return {Resolve<ScenesRegistry>(),
                Storage(),
                Resolve<ICloudStorage>(),
                {Resolve<CharactersPool>(), Resolve<IGameStartupService>(), Resolve<IHeroSkinsService>()}};
    }
};

TEST_F(Settings, SwitchesAreSavedAndOutlastARestartButTheScreenKeepsWhatItWasBuiltWith) {
    SettingsScreenViewModel screen(Storage(), Menu());
    // Both the screen and the preference must start on, or switching the music off would prove
    // nothing.
    ASSERT_TRUE(screen.MusicToggle.Value() && Preferences().PlayMusic.Value());
    screen.SetMusic(false);
    screen.SetVibration(false);
    // Switched off and on again, so the saved value has to be that of the last call and not of the
    // first.
    screen.SetVibration(true);
    screen.SetPostProcessing(false);
    EXPECT_FALSE(screen.MusicToggle.Value() || Preferences().PlayMusic.Value());
    EXPECT_FALSE(screen.PostProcessing.Value());

    Preferences().PlaySfx.SetValue(false); // as the run's settings panel does
    // The screen took its values when it was built and does not watch the preference, so its sound
    // switch still says on.
    EXPECT_TRUE(screen.SfxToggle.Value());

    RunSeconds(1);
    Relaunch();
    EXPECT_FALSE(Preferences().PlayMusic.Value());
    EXPECT_TRUE(Preferences().PlayVibration.Value());
    EXPECT_FALSE(Preferences().PostProcessing.Value());
    // A view model built after the relaunch starts from the saved value, unlike the one above,
    // which kept its own.
    EXPECT_FALSE(SettingsScreenViewModel(Storage(), Menu()).MusicToggle.Value());
}

TEST_F(Settings, ASwitchSaysInAWordWhetherItIsOn) {
    Menu().Enter<SettingsState>();
    RunSeconds(1);
    const GameObject& music =
        *Scenes::FindFirst<SettingsScreenMobileView>()->GetObject().Find("Popup/Body/Switches/Music");
    // Joins the text of the labels found under State, so that two words found at once would read
    // as OnOff and fail both checks.
    const auto word = [&] {
        std::string shown;
        for (const Ref<Label>& label : music.Find("State")->GetComponentsInChildren<Label>())
            shown += label->PlainText();
        return shown;
    };
    EXPECT_EQ(word(), "On");
    music.GetComponent<Button>()->Click();
    EXPECT_EQ(word(), "Off");
    EXPECT_FALSE(Preferences().PlayMusic.Value());
}

// A forced switch only shows the state: neither the screen's state nor the saved preference follows it.
TEST_F(Settings, AForcedSwitchChangesItsLookAndNothingElse) {
    Menu().Enter<SettingsState>();
    RunSeconds(1);
    SettingsScreenMobileView& view = *Scenes::FindFirst<SettingsScreenMobileView>();
    const GameObject& switches = *view.GetObject().Find("Popup/Body/Switches");
    // Each row ties a switch's object to the method that forces it and to the preference that must
    // not move.
    const struct {
        const char* name;
        void (SettingsScreenMobileView::*force)(bool);
        Observable<bool>& preference;
    } cases[] = {{"Music", &SettingsScreenMobileView::ForceSetMusicToggle, Preferences().PlayMusic},
                 {"Sounds", &SettingsScreenMobileView::ForceSetSfxToggle, Preferences().PlaySfx},
                 {"Vibration", &SettingsScreenMobileView::ForceSetVibrationToggle, Preferences().PlayVibration},
                 {"Effects", &SettingsScreenMobileView::ForceSetPostProcessingToggle, Preferences().PostProcessing}};
    for (const auto& [name, force, preference] : cases) {
        const ToggleButton& toggle = *switches.Find(name)->GetComponent<ToggleButton>();
        ASSERT_TRUE(toggle.IsOn() && preference.Value()) << name;
        (view.*force)(false);
        EXPECT_FALSE(toggle.IsOn()) << name;
        EXPECT_TRUE(preference.Value()) << name;
        // Only the forced switch may be off. With the music forced, the row for Music expects
        // false and the other three expect true; rows are told apart by the address of their
        // preference.
        for (const auto& other : cases)
            EXPECT_EQ(switches.Find(other.name)->GetComponent<ToggleButton>()->IsOn(), &other.preference != &preference)
                << name << " forced " << other.name;
        (view.*force)(true);
        EXPECT_TRUE(toggle.IsOn()) << name;
    }
    // The new start reads the preferences from storage, which catches a forced value that had been
    // saved behind the screen's back.
    Relaunch();
    EXPECT_TRUE(Preferences().PlayMusic.Value() && Preferences().PlaySfx.Value() &&
                Preferences().PlayVibration.Value() && Preferences().PostProcessing.Value());
}

// Each switch's name keeps inside the switch and clear of the word that says its state, by a margin, at every shape
// and in either language, on one line or two.
TEST_F(Settings, ASwitchsNameKeepsClearOfItsStateAtEveryShape) {
    // Both margins are in the switch's own layout units, not in those of the window.
    constexpr float Gap = 32, Edge = 16;
    Menu().Enter<SettingsState>();
    RunSeconds(1);
    const GameObject& switches =
        *Scenes::FindFirst<SettingsScreenMobileView>()->GetObject().Find("Popup/Body/Switches");
    for (const char* language : {"en", "es"}) {
        Resolve<IStorageService>().LocalizationData().SetSelectedTwoLetterISOLanguageName(language);
        // Four upright windows, from 3:7 to 3:4, and four lying ones, from 7:3 to 4:3. The layout
        // gets half a second to settle after each change of size.
        for (const Vec2i& window : {Vec2i{720, 1680}, Vec2i{720, 1280}, Vec2i{420, 980}, Vec2i{960, 1280},
                                    Vec2i{1680, 720}, Vec2i{1280, 720}, Vec2i{2520, 1080}, Vec2i{1280, 960}}) {
            Screen::SetWindowSize(window);
            RunSeconds(0.5);
            for (int index = 0; index < switches.ChildCount(); ++index) {
                const GameObject& toggle = switches.Child(index);
                Label& name = *toggle.Find("Label")->GetComponent<Label>();
                const RectTransform& box = *RectTransform::Of(&toggle);
                // Converts world distances to layout units so that one margin holds at every
                // window size. A switch 400 units wide that covers 200 in the world gives 0.5, and
                // a gap of 20 there counts as 40, which clears the 32 asked for.
                const float perUnit = box.WorldBounds().Width / box.Width();
                // The name is measured by what is drawn and not by its box, which may be wider
                // than the text; the state is measured by its whole box.
                const Rect ink = name.DrawnBounds().value(),
                           state = RectTransform::Of(toggle.Find("State"))->WorldBounds();
                const std::string where = Format("{0}, {1}x{2}: {3}", language, window.x, window.y, name.PlainText());
                EXPECT_GE((state.X - ink.Max().x) / perUnit, Gap) << where;
                EXPECT_GE((ink.X - box.WorldBounds().X) / perUnit, Edge) << where;
            }
        }
    }
}

TEST_F(Settings, TheOrientationButtonFlipsBetweenPortraitAndLandscapeLeftAndLeavesAutomaticRotation) {
    using enum ScreenOrientation;
    // The two less usual orientations go to the main one of the other kind, so flipping twice does
    // not always lead back: LandscapeRight becomes Portrait, and Portrait becomes LandscapeLeft.
    // Unknown and AutoRotation stay as they are.
    const std::pair<ScreenOrientation, ScreenOrientation> table[] = {
        {Portrait, LandscapeLeft}, {PortraitUpsideDown, LandscapeLeft},
        {LandscapeLeft, Portrait}, {LandscapeRight, Portrait},
        {Unknown, Unknown},        {AutoRotation, AutoRotation}};
    for (const auto& [current, flipped] : table)
        EXPECT_EQ(SettingsScreenViewModel::FlippedOrientation(current), flipped) << static_cast<int>(current);
}

TEST_F(Settings, ResetErasesTheProgressAndQuits) {
    Purse().Add(CurrencyEnum::Gold, 40);
    // Gives the gold time to be saved before the reset, so that the zero after the relaunch comes
    // from erasing it.
    RunSeconds(1);
    SettingsScreenViewModel(Storage(), Menu()).ResetProgress();
    // The reset only asks the application to quit; the test goes on running and does the restart
    // itself.
    EXPECT_TRUE(Application::QuitRequested());
    Relaunch();
    EXPECT_EQ(Purse().Gold().Value(), 0);
}

TEST_F(Settings, AChosenLanguageIsSavedAndTheMarkFollowsTheActiveLanguage) {
    auto& localization = Resolve<LocalizationManager>();
    SelectLanguagePopupViewModel popup(localization, Storage(), Menu());
    // The list pairs each language's own name with its two-letter code, in the order shown, and
    // the code is what SelectLanguage takes.
    ASSERT_THAT(popup.LocalesInfo(), ElementsAre(Pair("English", "en"), Pair("Español", "es")));
    ASSERT_EQ(popup.SelectedTwoLetterIsoLanguageName.Value(), "en");

    // Lets any save still due from the launch happen first, so that the id read next stays put
    // unless the choice itself causes a save.
    RunSeconds(1);
    const int saveId = Storage().GetSaveId();
    // English is already active, so choosing it changes nothing and must not make a new save.
    popup.SelectLanguage("en");
    RunSeconds(1);
    EXPECT_EQ(Storage().GetSaveId(), saveId);

    popup.SelectLanguage("es");
    EXPECT_EQ(localization.ActiveTwoLetterISOLanguageName(), "es");
    EXPECT_EQ(popup.SelectedTwoLetterIsoLanguageName.Value(), "es");
    EXPECT_EQ(localization.ActiveNativeLocaleName(), "Español");
    RunSeconds(1);
    Relaunch();
    EXPECT_EQ(Storage().LocalizationData().SelectedTwoLetterISOLanguageName(), "es");
    EXPECT_EQ(Resolve<LocalizationManager>().ActiveTwoLetterISOLanguageName(), "es");
}

// Once the menu that built it ends, the pop-up's mark no longer follows the language.
TEST_F(Settings, ADisposedLanguagePopupLeavesItsMarkWhereItWas) {
    auto& localization = Resolve<LocalizationManager>();
    SelectLanguagePopupViewModel popup(localization, Storage(), Menu());
    popup.Dispose();
    // The disposed pop-up can still change the language; it has only stopped listening, so its
    // mark stays on English.
    popup.SelectLanguage("es");
    EXPECT_EQ(localization.ActiveTwoLetterISOLanguageName(), "es");
    EXPECT_EQ(popup.SelectedTwoLetterIsoLanguageName.Value(), "en");
}

TEST_F(Settings, TheJoystickChoiceIsSavedAndExactlyOneSelectorIsMarked) {
    JoystickSettingsViewModel joystick(Storage(), Menu());
    joystick.SelectCanFollow();
    EXPECT_TRUE(Preferences().JoystickCanFollowPointer.Value());
    EXPECT_TRUE(joystick.JoystickCanFollowSelected.Value() && !joystick.JoystickNoCanFollowSelected.Value());

    // The preference is changed without the view model's knowledge, and Show has to read it again
    // and move the mark. Both selectors are checked so that neither two marks nor none can pass.
    Preferences().JoystickCanFollowPointer.SetValue(false); // in a run
    joystick.Show();
    EXPECT_TRUE(!joystick.JoystickCanFollowSelected.Value() && joystick.JoystickNoCanFollowSelected.Value());
}

// The joystick's button names the saved way under its caption, as the language's names the language, and follows
// a choice made in its pop-up.
TEST_F(Settings, TheJoystickButtonNamesTheSavedWay) {
    // Set before the screen opens, so the first caption checked comes from the saved value and not
    // from a later change.
    Preferences().JoystickCanFollowPointer.SetValue(false);
    Menu().Enter<SettingsState>();
    RunSeconds(1);
    const GameObject& ways = *Scenes::FindFirst<SettingsScreenMobileView>()->GetObject().Find("Popup/Body/Ways");
    const auto shown = [&](std::string_view path) { return ways.Find(path)->GetComponent<Label>()->PlainText(); };
    EXPECT_EQ(shown("Joystick/Label"), "Stays put");
    // The choice is made through a view model the open screen knows nothing of, so its caption can
    // only follow by way of the shared preference.
    JoystickSettingsViewModel(Storage(), Menu()).SelectCanFollow();
    EXPECT_EQ(shown("Joystick/Label"), "Follows the finger");
}

// A downloaded save is the one that later thoughts, books, gold and the next run's hero belong to.
TEST_F(Settings, ADownloadedSaveIsTheOneThatIsPlayedOn) {
    auto& startup = Resolve<IGameStartupService>();
    startup.SetHero(Hero("orphan"));
    Purse().Add(CurrencyEnum::Gold, 50);
    RunSeconds(1);
    CloudStorageControlsPanelViewModel panel = CloudPanel();
    // The cloud copy now holds the orphan and 50 gold, and both versions agree because nothing has
    // been saved since.
    ASSERT_TRUE(Await(panel.UploadCloudData()));
    EXPECT_EQ(panel.CloudSaveVersion(), panel.SaveVersion());

    // The local save moves away from the copy, to another hero and 550 gold, so that the download
    // has something to replace.
    startup.SetHero(Hero("blot"));
    startup.SetHeroSkin(*Resolve<IHeroSkinsService>().GetSelectedSkin(Hero("blot")));
    Purse().Add(CurrencyEnum::Gold, 500);
    RunSeconds(1);
    ASSERT_TRUE(Await(panel.DownloadCloudData()));
    // The running game itself must change over, without a restart: the hero, that hero's selected
    // skin, and 50 gold in place of 550.
    EXPECT_EQ(startup.Hero().Get(), &Hero("orphan"));
    EXPECT_EQ(startup.HeroSkin(), Resolve<IHeroSkinsService>().GetSelectedSkin(Hero("orphan")));
    EXPECT_EQ(Purse().Gold().Value(), 50);

    // Looked up after the download, so the thought goes into the mind that belongs to the
    // downloaded save.
    HeroMind& mind = Resolve<IMindService>().GetHeroMind(Hero("orphan"));
    mind.Inventory.AddThought(mind.ThoughtGenerator.GenerateNewThought(
        {ThoughtColor::Red, ThoughtType::Thought, ThoughtRarity::Common, 1}, mind));
    Resolve<IBooksService>().AddBook(*Content::Load<BookSo>("mind/books/blue"));
    Purse().Take(CurrencyEnum::Gold, 20);
    Storage().SaveAll();
    RunSeconds(1);
    Relaunch();
    // The 50 downloaded less the 20 taken. A change written to the replaced save instead would be
    // missing here, as would the thought and the book.
    EXPECT_EQ(Purse().Gold().Value(), 30);
    EXPECT_EQ(Resolve<IMindService>().GetHeroMind(Hero("orphan")).Inventory.Thoughts().size(), 1u);
    EXPECT_EQ(Resolve<IBooksService>().GetOwnedBooks().size(), 1u);
    EXPECT_EQ(Resolve<IGameStartupService>().Hero().Get(), &Hero("orphan"));
}

TEST_F(Settings, WithoutACloudCopyADownloadFailsAndReplacesNothing) {
    Purse().Add(CurrencyEnum::Gold, 50);
    CloudStorageControlsPanelViewModel panel = CloudPanel();
    // A cloud version of 0 stands for no copy at all.
    EXPECT_EQ(panel.CloudSaveVersion(), 0);
    EXPECT_FALSE(Await(panel.DownloadCloudData()));
    EXPECT_EQ(Purse().Gold().Value(), 50);
}

TEST_F(Settings, TheCloudScreenSaysWhenThereIsNoCopyYetAndNeverShowsTheAccountsId) {
    // Enters the cloud screen and finds its panel anew at each call, so the text is that of the
    // current visit and not of a panel kept from before.
    const auto shown = [this](std::string_view path) {
        Menu().Enter<CloudStorageState>();
        RunSeconds(1);
        const Ref<CloudStorageControlsPanel> panel = Scenes::FindFirst<CloudStorageControlsPanel>();
        return panel->GetObject().Find(path)->GetComponent<Label>()->PlainText();
    };
    EXPECT_EQ(shown("Versions/Cloud/Text"), "Cloud: no copy yet");
    const std::string account = shown("Account");
    EXPECT_EQ(account, "Signed in as " + Resolve<AuthenticationService>().GetPlayerName());
    // The id is looked for anywhere in the line, even though the whole text has just been
    // compared, so a player name that contained it would fail too.
    EXPECT_EQ(account.find(Resolve<AuthenticationService>().GetPlayerId()), std::string::npos) << account;

    ASSERT_TRUE(Await(CloudPanel().UploadCloudData()));
    // Goes back to the settings first, so that the cloud screen is entered afresh and reads the
    // version just uploaded.
    Menu().Enter<SettingsState>();
    RunSeconds(1);
    // Only the start is compared: the cloud's save number must be the local one, and what follows
    // the comma is left open.
    EXPECT_THAT(shown("Versions/Cloud/Text"), testing::StartsWith(Format("Cloud: save {0}, ", Storage().GetSaveId())));
}

} // namespace
} // namespace dravelund
