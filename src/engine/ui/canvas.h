#pragma once

#include "engine/ui/canvas_painter.h"
#include "engine/ui/ui_component.h"

#include <span>
#include <vector>

namespace dravelund::engine {

enum class CanvasMode { Overlay, World };

// The top of a tree of interface objects, which are drawn in tree order. Disabling it stops their drawing and input,
// and nothing else. Inside another canvas it only does that, and changes the order if it has one.
//
// An overlay canvas covers the screen and is its own scaler: the reference size, turned like the screen, just fits.
// A world canvas is drawn by the cameras among the sprites, at its own size and scale, and takes no input.
class Canvas final : public UiComponent {
public:
    void Describe(Fields& fields) override;

    CanvasMode Mode() const { return _mode; }
    // The higher is drawn later and hit first.
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }
    void SetReceivesInput(bool receives) { _receivesInput = receives; }

    // Pixels to a canvas unit. Setting it fixes it, whatever the screen's size.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    // Fits every canvas to the screen and works out all layouts now.
    static void ForceUpdateCanvases();
    // Visits the active canvases that lie in no other, oldest first, and any woken during the walk.
    template <class Visit>
    static void ForEachRoot(CanvasMode mode, Visit&& visit);

    void DrawTree(DrawList& list) const;
    // The object and what lies below it, as its canvas draws them, into another list.
    static void DrawBranchOf(const GameObject& object, DrawList& list);
    // With the object's own components applied.
    static CanvasState StateOf(const GameObject& object);
    // From its parent's state to its own.
    static void Descend(CanvasState& state, const GameObject& object);

private:
    void Awake() override;
    void OnEnable() override { FitToScreen(); }
    void OnDestroy() override;
    void OnParentChanged() override;

    static const std::vector<Canvas*>& Awakened();
    bool IsActiveRoot(CanvasMode mode) const;
    void Inherit(CanvasState& state) const;
    void FitToScreen();

    CanvasMode _mode = CanvasMode::Overlay;
    std::optional<int> _order;
    SortingLayer _layer = SortingLayer::Foreground;
    bool _receivesInput = true;
    Vec2 _referenceSize{1080, 1920};
    std::optional<float> _scaleFactor;
    bool _isRoot = true;
};

template <class Visit>
void Canvas::ForEachRoot(CanvasMode mode, Visit&& visit) {
    const std::vector<Canvas*>& canvases = Awakened();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a visit may wake a canvas, which grows the list.
    for (std::size_t index = 0; index < canvases.size(); ++index)
        if (canvases[index]->IsActiveRoot(mode)) visit(*canvases[index]);
}

// The part of the screen where an object of an overlay canvas shows. Nothing when it is inactive, on a disabled canvas,
// faded out, clipped away or off the screen. What lies over it does not count: see EventSystem::Raycast.
std::optional<Rect> VisibleScreenRect(const GameObject& object);
// Those of the objects that show, in their order: as VisibleScreenRect for each, the parents they share walked once.
std::vector<Rect> VisibleScreenRects(std::span<const GameObject* const> objects);

} // namespace dravelund::engine
