/*
 * Registers the interface's component types and hooks its work into the frame. Canvases are
 * brought up to date before input, in the layout phase and before each drawing, so that each step
 * sees the results of changes made since the last.
 */
#include "engine/ui/module.h"

#include "engine/application.h"
#include "engine/base/per_application.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fitters.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/tint.h"
#include "engine/ui/toggle.h"

namespace dravelund::engine {
namespace {

// A photograph may be taken between frames, with layouts still to be worked out.
void DrawCanvases(CanvasMode mode, DrawList& list) {
    // Must come before the walk, or the trees would be drawn with outdated rectangles.
    Canvas::ForceUpdateCanvases();
    Canvas::ForEachRoot(mode, [&](const Canvas& canvas) { canvas.DrawTree(list); });
}

} // namespace

void InstallInterface() {
    Types::Add<RectTransform, Canvas, CanvasGroup, EventSystem, Font, Image, Label, RectMask, HoleImage, Tint>();
    Types::Add<Button, Toggle, Slider, ScrollRect, ScrollEdgeFade>();
    Types::Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ScaledContentGroup, LayoutElement,
               ContentSizeFitter, AspectRatioFitter>();

    const Owner* owner = &PerApplication<Owner, Canvas>();
    Application::On(FramePhase::Input).Subscribe(owner, [] {
        // Pointers are tested against rectangles, so these have to be current before the events
        // are processed. Without a current event system, input is skipped but the canvases are
        // still updated.
        Canvas::ForceUpdateCanvases();
        if (const auto events = EventSystem::Current()) events->ProcessInput();
    });
    Application::On(FramePhase::Layout).Subscribe(owner, Canvas::ForceUpdateCanvases);
    Display::DrawingWorld().Subscribe(owner, [](DrawList& list) { DrawCanvases(CanvasMode::World, list); });
    Display::DrawingOverlay().Subscribe(owner, [](DrawList& list) { DrawCanvases(CanvasMode::Overlay, list); });
}

} // namespace dravelund::engine
