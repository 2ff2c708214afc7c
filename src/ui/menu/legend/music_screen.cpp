/*
 * Lists the music clips with the found ones on top and marks the row whose clip was started. Setup
 * builds the rows and counts the found clips once; opening the tab again does not refresh them. A
 * press raises the row's event, and the screen answers by playing that row and clearing the frames
 * of the others.
 */
#include "ui/menu/legend/music_screen.h"

#include "core/utils/instantiator.h"
#include "engine/container/container.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"
#include "shell/localisation/localized_text.h"

#include <algorithm>

namespace dravelund {

void MusicListElement::Describe(Fields& fields) {
    fields("artistName", _artistName).Required();
    fields("clipName", _clipName).Required();
    fields("playButton", _playButton).Required();
    fields("foundView", _foundView).Required();
    fields("notFoundView", _notFoundView).Required();
    fields("activeFrame", _activeFrame).Required();
}

void MusicListElement::Setup(Ref<MainMenuAudioController> player, const MusicClipSo& clip, bool isFound) {
    _player = std::move(player);
    // The row does not own the clip, which must outlive it.
    _clip = &clip;
    _artistName->SetText(clip.ArtistName());
    _clipName->SetText(clip.ClipName().GetString());
    // The row only reports the press, because the screen alone knows the other rows that must lose
    // their frame. Each call adds a subscription, so a row is set up once.
    _playButton->OnClick.Subscribe(this, [this] { PlayRequestedEvent.Raise(*this); });
    _foundView->SetActive(isFound);
    _notFoundView->SetActive(!isFound);
}

void MusicListElement::PlayMusic() const {
    if (_player && _clip && _player->TryPlayClip(_clip->AudioClipRef())) _activeFrame->SetActive(true);
}

void MusicScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("counter", _counter).Required();
    fields("listRoot", _listRoot).Required();
    fields("rowTemplate", _rowTemplate).Required();
}

void MusicScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

void MusicScreen::Setup(Ref<MainMenuAudioController> player, IMusicService& music) {
    _rowTemplate->GetObject().SetActive(false);
    std::vector<AssetRef<MusicClipSo>> clips = music.GetAllClips();
    const auto isFound = [&music](const AssetRef<MusicClipSo>& clip) { return music.DidFindClip(*clip); };
    // Partitioning moves found clips to the front but does not promise to keep the order within
    // either group. With 2 of 5 found, rows 0 and 1 are the found ones and the counter gets 2 and
    // 5.
    std::ranges::partition(clips, isFound);
    for (const AssetRef<MusicClipSo>& clip : clips) {
        const Ref<MusicListElement> row = _instantiator->Instantiate(_rowTemplate, &*_listRoot);
        row->GetObject().SetActive(true);
        row->Setup(player, *clip, isFound(clip));
        row->PlayRequestedEvent.Subscribe(this, &MusicScreen::Play);
        _rows.push_back(row);
    }
    _counter->SetParameters(static_cast<int>(std::ranges::count_if(clips, isFound)), static_cast<int>(clips.size()));
}

void MusicScreen::Play(MusicListElement& row) const {
    row.PlayMusic();
    // StopMusic only hides a row's frame; it does not touch the player.
    for (const Ref<MusicListElement>& other : _rows)
        if (other && other.Get() != &row) other->StopMusic();
}

} // namespace dravelund
