#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

class IInstantiator;
class IMusicService;
class LocalizedTextWithParameters;
class MainMenuAudioController;
class MusicClipSo;

// One track: its name and artist, whether it was heard in a run, and a frame while it plays.
class MusicListElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Ref<MainMenuAudioController> player, const MusicClipSo& clip, bool isFound);
    // The player refuses while it still loads a track; then the row is not marked.
    void PlayMusic() const;
    void StopMusic() const { _activeFrame->SetActive(false); }
    bool IsMarked() const { return _activeFrame->ActiveSelf(); }
    void RequestPlay() { PlayRequestedEvent.Raise(*this); }

    Event<MusicListElement&> PlayRequestedEvent;

private:
    void Awake() override { StopMusic(); }

    Ref<Label> _artistName, _clipName;
    Ref<Button> _playButton;
    Ref<GameObject> _foundView, _notFoundView, _activeFrame;
    Ref<MainMenuAudioController> _player;
    const MusicClipSo* _clip = nullptr;
};

// Every track of the game, the found ones first, each of which plays in the menu on a press.
class MusicScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(Ref<MainMenuAudioController> player, IMusicService& music);

    const std::vector<Ref<MusicListElement>>& Rows() const { return _rows; }

private:
    void Play(MusicListElement& row) const;

    Ref<LocalizedTextWithParameters> _counter; // {0} found of {1}
    Ref<RectTransform> _listRoot;
    Ref<MusicListElement> _rowTemplate;
    std::vector<Ref<MusicListElement>> _rows;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
