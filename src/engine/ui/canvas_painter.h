#pragma once

#include "engine/render/draw_list.h"

namespace dravelund::engine {

// What an object of the interface inherits from those above it.
struct CanvasState {
    // False outside a canvas and under a disabled one.
    bool IsShown = false;
    bool IsOverlay = true;
    bool CatchesPointer = true;
    bool Interactable = true;
    SortKey Key;
    // In screen pixels. Only overlay canvases clip.
    std::optional<Rect> Clip;
    // Multiplies every colour, after Grey (0 to 1) has drained it.
    Color Tint;
    float Grey = 0;
    // Moves what is drawn, in world units, but not where it is hit.
    Vec2 Shift{};

    void ClipTo(const Rect& area);
};

// Takes what one component draws, and applies the canvas's order, clipping and fading to it.
class CanvasPainter {
public:
    CanvasPainter(DrawList& list, const CanvasState& state, std::vector<Vertex>& scratch)
        : _list(list), _state(state), _scratch(scratch) {}

    const CanvasState& State() const { return _state; }
    // Whether any of this area of the world can show.
    bool Sees(const Rect& area) const;

    // Every four vertices go round one quadrilateral.
    void AddQuads(DrawState look, std::span<const Vertex> vertices, const Mat4& toWorld = Mat4(1), Color tint = {});
    void AddTriangles(DrawState look, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Mat4& toWorld = Mat4(1), Color tint = {});

private:
    std::span<const Vertex> Placed(std::span<const Vertex> vertices, const Mat4& toWorld, Color tint);

    DrawList& _list;
    const CanvasState& _state;
    std::vector<Vertex>& _scratch;
};

// Appends the four corners of `area`, each like `model`. `uv` is a lower-left corner and a size.
void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, Vec4 uv, Vertex model);

} // namespace dravelund::engine
