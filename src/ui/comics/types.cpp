/*
 * Registers the comic's data, controller, input, views and timeline tracks with Types in one call.
 */
#include "ui/comics/types.h"

#include "engine/scene/template.h"
#include "meta/comics/comic_data.h"
#include "ui/comics/comic_clips.h"
#include "ui/comics/comic_controller.h"
#include "ui/comics/comic_input_service.h"
#include "ui/comics/comic_views.h"

namespace dravelund {

void RegisterComicTypes() {
    using namespace comics;
    // A further comic type is registered by adding it to this one list.
    Types::Add<comics::ComicData, ComicRegistry, ComicController, ComicInputService, AutoShowComicView, ShowComicView,
               ComicScreenOrientationView, CanvasGroupAnimationTrack, ShowAnimationTrack, PauseControlTrack>();
}

} // namespace dravelund
