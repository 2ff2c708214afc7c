#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace dravelund::engine {
namespace {

// A pass that reads the picture is drawn together with those after it, while that reads the picture no more often
// than this a pixel: each pass of its own writes and reads a whole screen of pixels besides what its shader does.
constexpr int MostChainedReads = 3;

std::vector<const Material*> ActivePasses(const Camera& camera) {
    std::vector<const Material*> passes;
    if (!camera.Passes()) return passes;
    for (const RendererFeature& feature : camera.Passes()->Features)
        if (feature.IsShown()) passes.push_back(&*feature.Look);
    return passes;
}

} // namespace

int Renderer::DrawFrame(const RenderTexture* target) {
    const int callsBefore = _painter.DrawCalls();
    for (const Ref<Camera>& camera : Camera::AllEnabled())
        if (camera && camera->TargetTexture()) Guarded([&] { DrawIntoTexture(*camera); });

    const Ref<Camera> main = Camera::Main();
    const Surface window{target, {{}, Screen::WindowSize()}};
    // Turned, the frame is drawn whole and then laid into the window a quarter round.
    if (Screen::IsTurned()) _turned.Resize(Screen::Size());
    const Surface screen = Screen::IsTurned() ? Surface{&_turned, {{}, Screen::Size()}}
                                              : Surface{target, {Screen::Corner(), Screen::Size()}};
    if (!main || screen.Area.Size != window.Area.Size)
        _painter.Clear(Screen::IsTurned() ? screen : window, main ? main->Background() : Color::Black);
    if (main && !Screen::IsTurned() && screen.Area.Size != window.Area.Size) DrawBands(window);
    if (main) Guarded([&] { DrawCamera(*main, screen); });
    DrawOverlay(screen);
    if (Screen::IsTurned()) _painter.DrawTurned(window, _copy, _turned);
    return _painter.DrawCalls() - callsBefore;
}

void Renderer::DrawIntoTexture(const Camera& camera) {
    DrawCamera(camera, {camera.TargetTexture().get(), {{}, camera.PixelSize()}});
}

std::vector<std::vector<const Material*>> Renderer::Steps(std::span<const Material* const> passes) {
    std::vector<std::vector<const Material*>> steps;
    int reads = 0;
    for (const Material* pass : passes) {
        const int passReads = _painter.NeedsPicture(*pass) ? _painter.PictureReads(*pass) : 1;
        if (reads > 0 && reads * passReads <= MostChainedReads) {
            steps.back().push_back(pass);
            if (_painter.CanChain(steps.back())) {
                reads *= passReads;
                continue;
            }
            steps.back().pop_back();
        }
        steps.push_back({pass});
        reads = _painter.NeedsPicture(*pass) ? passReads : 0;
    }
    return steps;
}

void Renderer::DrawCamera(const Camera& camera, const Surface& surface) {
    const std::vector<std::vector<const Material*>> steps = Steps(ActivePasses(camera));
    const auto readsPicture = [&](const std::vector<const Material*>& step) {
        return _painter.NeedsPicture(*step.front());
    };
    // Nothing is ever just copied: the last pass that reads the picture writes straight to the surface.
    auto readersLeft = std::ranges::count_if(steps, readsPicture);
    const auto nextSurface = [&] {
        if (readersLeft == 0) return surface;
        RenderTexture& scratch = _scratch[readersLeft-- % 2];
        scratch.Resize(surface.Area.Size);
        return Surface{&scratch, {{}, surface.Area.Size}};
    };

    Surface current = nextSurface();
    DrawWorld(camera, current);
    for (const std::vector<const Material*>& step : steps) {
        const Texture* picture = nullptr;
        if (readsPicture(step)) picture = std::exchange(current, nextSurface()).Target;
        _painter.DrawFullScreen(current, step, picture);
    }
}

void Renderer::DrawWorld(const Camera& camera, const Surface& surface) {
    _list.Begin(camera.ViewBounds(), surface.Target, camera.Ceiling());
    if (Display::ShowsWorld()) {
        Drawable::DrawAll(_list);
        Guarded([&] { Display::DrawingWorld().Raise(_list); });
    }
    _list.Finish();
    _painter.Clear(surface, camera.Background());
    _painter.Draw(surface, _list, camera.WorldToClip());
}

// Beside a letterboxed screen the window shows the camera's background, as the world's own emptiness would, unless
// something draws there.
void Renderer::DrawBands(const Surface& window) {
    const Vec2 corner = Screen::Corner(), size = window.Area.Size;
    _list.Begin({-corner.x, -corner.y, size.x, size.y});
    Guarded([&] { Display::DrawingBands().Raise(_list); });
    _list.Finish();
    _list.MoveClips(corner);
    Mat4 flat = glm::ortho(-corner.x, size.x - corner.x, -corner.y, size.y - corner.y);
    flat[2].z = 0;
    _painter.Draw(window, _list, flat);
}

void Renderer::DrawOverlay(const Surface& surface) {
    const Vec2 size = surface.Area.Size;
    _list.Begin({0, 0, size.x, size.y});
    if (const Ref<Camera> main = Camera::Main()) DebugLines::AddTo(_list, *main);
    Guarded([&] { Display::DrawingOverlay().Raise(_list); });
    _list.Finish();

    Mat4 flat = glm::ortho(0.0f, size.x, 0.0f, size.y);
    flat[2].z = 0; // Depth is dropped, so what is turned about y is never clipped.
    _painter.Draw(surface, _list, flat);
}

} // namespace dravelund::engine
