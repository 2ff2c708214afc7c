#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dravelund::engine {
class Camera;
class PlayableDirector;
class RectTransform;
} // namespace dravelund::engine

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
    void LateUpdate() override;

    float _secondPartTime = 0;
    Ref<engine::PlayableDirector> _playableDirector;
    // The timeline's camera is kept from looking past the page's ends, which a screen wider than the one it was posed
    // for would at the first and the last panels.
    Ref<engine::Camera> _camera;
    Ref<engine::RectTransform> _page;
};

} // namespace dravelund::comics
