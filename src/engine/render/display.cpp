/*
 * Runs all drawing on one state per application, which starts with neither window nor renderer.
 * OpenWindow or StartOffScreen fills in both. With a visible window, BeginFrame passes its events
 * to Input and DrawFrame draws and presents; Photograph instead draws into a texture and reads
 * that back.
 */
#include "engine/render/display.h"

#include "engine/base/error.h"
#include "engine/base/per_application.h"
#include "engine/input/input.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/window.h"

namespace dravelund::engine {
namespace {

struct DisplayState {
    std::optional<platform::Window> Window;
    // Members are destroyed in reverse order, so the renderer and the film go before the window.
    std::optional<Renderer> Drawing;
    RenderTexture Film{{1, 1}};
    bool IsVisible = false;
    int DrawCalls = 0;
    int QualityLevel = 1;
    bool ShowsWorld = true;
    Event<DrawList&> DrawingWorld, DrawingOverlay, DrawingBands;
};

DisplayState& State() {
    return PerApplication<DisplayState>();
}

} // namespace

void Display::OpenWindow(const std::string& title, std::optional<Vec2i> size) {
    DisplayState& state = State();
    // StartOffScreen and Photograph make a window too, so this also throws after either of them.
    if (state.Window) throw Error("Drawing has already started");
    state.Window.emplace(title, size);
    state.Drawing.emplace();
    state.IsVisible = true;
    Screen::SetWindowSize(state.Window->Size());
    Screen::SetWindowSwapper([] { return State().Window && State().Window->SwapSides(); });
}

void Display::StartOffScreen() {
    // Does nothing once there is a window of either kind, so Photograph can call it every time.
    // IsVisible stays false, which keeps BeginFrame and DrawFrame from using the hidden window.
    if (State().Window) return;
    State().Window.emplace();
    State().Drawing.emplace();
}

Bitmap Display::Photograph() {
    StartOffScreen();
    DisplayState& state = State();
    const platform::PixelRect whole{{}, Screen::WindowSize()};
    state.Film.Resize(whole.Size);
    state.DrawCalls = state.Drawing->DrawFrame(&state.Film);
    // ReadPixels is given only a rectangle, so the film has to be the selected target by then.
    platform::GpuTarget::Select(&state.Film.Target(), whole);
    return {whole.Size, platform::gpu::ReadPixels(whole)};
}

int Display::DrawCalls() {
    return State().DrawCalls;
}

void Display::Compile(std::string_view shader) {
    if (State().Drawing) State().Drawing->Compile(shader);
}

Event<DrawList&>& Display::DrawingWorld() {
    return State().DrawingWorld;
}

Event<DrawList&>& Display::DrawingOverlay() {
    return State().DrawingOverlay;
}

Event<DrawList&>& Display::DrawingBands() {
    return State().DrawingBands;
}

int Display::QualityLevel() {
    return State().QualityLevel;
}

void Display::SetQualityLevel(int level) {
    State().QualityLevel = level;
}

bool Display::ShowsWorld() {
    return State().ShowsWorld;
}

void Display::SetShowsWorld(bool shows) {
    State().ShowsWorld = shows;
}

void Display::BeginFrame() {
    if (DisplayState& state = State(); state.IsVisible) {
        state.Window->SetKeepsDisplayAwake(Screen::NeverSleeps());
        for (const platform::WindowEvent& event : state.Window->PollEvents())
            Input::Inject(event);
    }
    // Done without a visible window as well, or debug lines would pile up in a program that never
    // opens one.
    DebugLines::DropExpired();
}

void Display::DrawFrame() {
    DisplayState& state = State();
    if (!state.IsVisible) return;
    state.DrawCalls = state.Drawing->DrawFrame(nullptr);
    state.Window->Present();
}

void Display::DrawIntoTexture(const Camera& camera) {
    if (State().Drawing) State().Drawing->DrawIntoTexture(camera);
}

} // namespace dravelund::engine
