#include "app/launch.h"
#include "app/modules.h"
#include "bench/allocations.h"
#include "engine/application.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "playtest/publisher.h"
#include "support/temp_folder.h"

namespace dravelund {
namespace {

// One frame of the gallery at rest, up to the finished draw list. Every page and the pop-up are open at once. The
// gallery is opened as the game opens it, after its start-up, whose services its screens read.
void InterfaceFrame(benchmark::State& state) {
    const TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    RegisterGameTypes();
    Screen::SetWindowSize({1080, 1920});
    playtest::GiveConsent();
    LaunchGame("scenes/gallery");
    while (!Scenes::Find("scenes/gallery"))
        application.Frame();
    GameObject& canvas = *Scenes::Find("scenes/gallery")->Root().Find("Canvas");
    for (GameObject* child : canvas.Children())
        child->SetActive(true);
    for (int frame = 0; frame < 20; ++frame)
        application.Frame();
    Display::Photograph();

    const int layouts = Layout::RebuildCount(), texts = Label::WorkCount();
    DrawList list;
    MeasureWithAllocations(state, [&] {
        application.Frame();
        list.Begin({0, 0, 1080, 1920});
        Display::DrawingOverlay().Raise(list);
        list.Finish();
    });
    state.counters["graphics"] = canvas.GetComponentsInChildren<Graphic>().size();
    state.counters["draw calls"] = Display::DrawCalls();
    state.counters["layouts"] = Layout::RebuildCount() - layouts;
    state.counters["texts"] = Label::WorkCount() - texts;
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace dravelund
