/*
 * Lists a comic for each hero and plays it in a scene loaded on top of the menu. ComicsScreen
 * makes the rows once in Setup and refreshes them from storage in OnOpening, so progress made
 * between two openings shows. A row lets its comic start only when the hero's story reward has
 * been received. While that scene is loaded, the row switches off the menu's canvas, audio
 * listener and music, which the rows share, and it brings them back when the scene is unloaded.
 */
#include "ui/menu/legend/comics_screen.h"

#include "core/utils/instantiator.h"
#include "engine/audio/audio_listener.h"
#include "engine/container/container.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "meta/comics/comic_data.h"
#include "shell/localisation/localization_manager.h"
#include "shell/localisation/localized_text.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/user_data/data_saver.h"
#include "ui/menu/heroes/heroes_buttons.h"

#include <algorithm>

namespace dravelund {

void ComicScreenShowComicData::Describe(Fields& fields) {
    fields("previewComic", PreviewComic).Required();
    fields("unlockFirstPartProgress", UnlockFirstPartProgress).AtLeast(0).AtMost(1);
}

void ComicScreenListElement::Describe(Fields& fields) {
    fields("previewImage", _previewImage).Required();
    fields("unlockProgressImage", _unlockProgressImage).Required();
    fields("showButton", _showButton).Required();
    fields("title", _title).Required();
    // Not required, so a row may go without the hint; UpdateElement checks for it.
    fields("untoldHint", _untoldHint);
    fields("comics", _comics);
}

void ComicScreenListElement::Inject(Container& services) {
    services.Inject(_storage);
}

void ComicScreenListElement::Awake() {
    _showButton->OnClickEvent.Subscribe(this, &ComicScreenListElement::OnShowButtonClickHandler);
    SceneLoader& loader = SceneLoader::GetInstance();
    // These events report whichever scene was loaded or unloaded, and each row hears them, so the
    // handlers first ask IsOwnScene.
    loader.OnSceneLoadedEvent.Subscribe(this, &ComicScreenListElement::OnSceneLoaded);
    loader.OnSceneUnloadedEvent.Subscribe(this, &ComicScreenListElement::OnSceneUnloaded);
}

void ComicScreenListElement::Start() {
    if (const auto localization = LocalizationManager::Instance())
        localization->LanguageChangedEvent.Subscribe(this, &ComicScreenListElement::SetTitle);
}

void ComicScreenListElement::Setup(const HeroData& hero, const comics::ComicData& comic, Ref<Canvas> canvas,
                                   Ref<engine::AudioListener> listener, Ref<MainMenuAudioController> music) {
    // The hero and comic are stored first, because SetTitle and UpdateElement return without doing
    // anything while _hero is null. Both are kept as plain pointers, so they must outlive the row.
    _hero = &hero;
    _comic = &comic;
    _canvas = std::move(canvas);
    _listener = std::move(listener);
    _music = std::move(music);
    SetTitle();
    // The table is keyed by a reference to a non-const comic, so const is cast away just to form
    // the key. The comic needs an entry of its own in _comics.
    SetupComicView(_comics.At(AssetRef<comics::ComicData>(const_cast<comics::ComicData&>(comic))).PreviewComic);
    UpdateElement();
}

void ComicScreenListElement::SetTitle() const {
    if (_hero) _title->SetText(_hero->CharacterName());
}

void ComicScreenListElement::UpdateElement() {
    if (!_hero) return;
    // A hero without a record counts as locked.
    const HeroStorageData* record = _storage->HeroesProvider().GetHeroData(_hero->CharacterId());
    IsUnlocked = record && record->IsUnlocked;
    // There are three states. Locked: progress 1 and the button disabled. Unlocked with the reward
    // still to come: progress 1, button greyed out, hint shown. Reward received: progress 0 and a
    // working button. Since untold requires IsUnlocked, a locked row shows no hint.
    const bool untold = IsUnlocked && !IsRewardReceived();
    if (IsUnlocked) {
        _showButton->Setup();
        SetupUnlockProgress(untold ? 1 : 0);
    } else {
        SetupUnlockProgress(1);
        _showButton->Disable();
    }
    // A press before the story's end comes to nothing, so the button says it can't be used and the cover says why.
    _showButton->SetGreyedOut(untold);
    if (_untoldHint) _untoldHint->SetActive(untold);
}

bool ComicScreenListElement::IsRewardReceived() const {
    // Read from storage at each call and not remembered, so a press is judged by the record as it
    // stands then.
    const HeroStorageData* record = _hero ? _storage->HeroesProvider().GetHeroData(_hero->CharacterId()) : nullptr;
    return record && record->StoryModeData.IsRewardReceived;
}

void ComicScreenListElement::OnShowButtonClickHandler() const {
    if (!_comic || !IsRewardReceived()) return;
    // Set before the load begins, so the choice is in place by the time the comic's scene comes
    // up.
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    SceneLoader& loader = SceneLoader::GetInstance();
    loader.GetView().SetArtMode();
    // Additive keeps the menu loaded underneath, which is why OnSceneLoaded has to silence and
    // hide it.
    loader.LoadSceneAsync(_comic->ComicSceneLoadingData(), LoadSceneMode::Additive);
}

bool ComicScreenListElement::IsOwnScene(const std::string& sceneId) const {
    // A row that hasn't been set up owns no scene, so events arriving before Setup are ignored.
    return _comic && _comic->ComicSceneLoadingData().SceneAssetReference().Address() == sceneId;
}

void ComicScreenListElement::OnSceneLoaded(const std::string& sceneId) const {
    if (!IsOwnScene(sceneId)) return;
    if (_canvas) _canvas->SetEnabled(false);
    if (_listener) _listener->SetEnabled(false);
    if (_music) _music->PauseMusic();
}

// Mirrors OnSceneLoaded step by step: whatever is switched off there has to be switched on again
// here. The references are checked one by one, as a row may have been given only some of them.
void ComicScreenListElement::OnSceneUnloaded(const std::string& sceneId) const {
    if (!IsOwnScene(sceneId)) return;
    if (_canvas) _canvas->SetEnabled(true);
    if (_listener) _listener->SetEnabled(true);
    if (_music) _music->ResumeMusic();
}

void ComicsScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("listContainer", _listContainer).Required();
    fields("counter", _counter).Required();
    fields("comicRegistry", _comicRegistry).Required();
    fields("rowTemplate", _rowTemplate).Required();
}

void ComicsScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

void ComicsScreen::Setup(Canvas& canvas, Ref<engine::AudioListener> listener, Ref<MainMenuAudioController> music,
                         const CharactersPool& heroes) {
    _rowTemplate->GetObject().SetActive(false);
    for (const AssetRef<HeroData>& hero : heroes.Characters()) {
        const AssetRef<comics::ComicData> comic = _comicRegistry->GetComicData(*hero);
        // The registry has to cover each hero of the pool. One gap ends Setup here, with the rows
        // before it already made and the later heroes without any.
        if (!comic) throw Error("The comics have none for hero {0}", hero->CharacterId());
        const Ref<ComicScreenListElement> row = _instantiator->Instantiate(_rowTemplate, &*_listContainer);
        row->GetObject().SetName(hero->CharacterId()); // one row for each hero, known by the hero's id
        row->GetObject().SetActive(true);
        // The rows get the same canvas, listener and music, so whichever comic is played acts on
        // the one menu.
        row->Setup(*hero, *comic, Ref<Canvas>(&canvas), listener, music);
        _rows.push_back(row);
    }
}

void ComicsScreen::OnOpening() {
    for (const Ref<ComicScreenListElement>& row : _rows)
        if (row) row->UpdateElement();
    // Counted after the refresh, because UpdateElement is what sets IsUnlocked; counting earlier
    // would give the numbers of the last opening. A hero counts once unlocked, even if the comic
    // can't be played yet: three rows with two unlocked and one story finished show 2 of 3.
    const auto unlocked = std::ranges::count_if(_rows, [](const auto& row) { return row && row->IsUnlocked; });
    _counter->SetParameters(static_cast<int>(unlocked), static_cast<int>(_rows.size()));
}

} // namespace dravelund
