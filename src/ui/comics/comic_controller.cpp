#include "ui/comics/comic_controller.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"

namespace dravelund::comics {

void ComicController::Describe(Fields& fields) {
    fields("secondPartTime", _secondPartTime).AtLeast(0);
    fields("playableDirector", _playableDirector).Required();
    fields.Operation("OnShowPart", [this] { OnShowPart(); });
    fields.Operation("OnShowedFirstPart", [this] { OnShowedFirstPart(); });
    fields.Operation("OnShowComic", [this] { OnShowComic(); });
}

void ComicController::Play() const {
    _playableDirector->Play();
}

void ComicController::Pause() const {
    _playableDirector->Pause();
}

void ComicController::SetTime(float seconds) const {
    _playableDirector->SetTime(seconds);
}

void ComicController::Disable() const {
    // The panels and the camera that the timeline poses lie below it, so its object stays on.
    _playableDirector->Pause();
    _playableDirector->SetEnabled(false);
}

} // namespace dravelund::comics
