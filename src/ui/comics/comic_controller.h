#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dravelund::engine {
class PlayableDirector;
}

namespace dravelund::comics {

// Plays the comic's timeline, whose markers call the three Show operations: one at every stop for the Next button,
// one where the first part ends and one at the end.
class ComicController : public Component {
public:
    void Describe(Fields& fields) override;

    void Play() const;
    void Pause() const;
    void SetTime(float seconds) const;
    void SetTimeToSecondPart() const { SetTime(_secondPartTime); }
    // For good: the timeline stops and leaves the comic as it last posed it.
    void Disable() const;

    void OnShowPart() const { OnShowedPartEvent.Raise(); }
    void OnShowedFirstPart() const { OnShowedFirstPartEvent.Raise(); }
    void OnShowComic() const { OnShowedComicEvent.Raise(); }

    Event<> OnShowedPartEvent, OnShowedFirstPartEvent, OnShowedComicEvent;

private:
    float _secondPartTime = 0;
    Ref<engine::PlayableDirector> _playableDirector;
};

} // namespace dravelund::comics
