#pragma once

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace dravelund::engine {

class Camera;

// Puts a frame together: cameras with a texture, the main camera, its full-screen passes, then the overlay. It needs a
// GL context for as long as it lives. The game reaches it through Display.
class Renderer {
public:
    // Into `target`, which has the window's size, or without one into the window. Answers the number of draw calls.
    int DrawFrame(const RenderTexture* target);
    void DrawIntoTexture(const Camera& camera);
    // Throws the compiler's message when it fails.
    void Compile(std::string_view shader) { _painter.Compile(shader); }

private:
    // The passes in the groups that are drawn as one.
    std::vector<std::vector<const Material*>> Steps(std::span<const Material* const> passes);
    void DrawCamera(const Camera& camera, const Surface& surface);
    void DrawWorld(const Camera& camera, const Surface& surface);
    void DrawOverlay(const Surface& surface);
    void DrawBands(const Surface& window);

    Painter _painter;
    DrawList _list;
    // Passes that read the picture go back and forth between these two.
    RenderTexture _scratch[2]{RenderTexture({1, 1}), RenderTexture({1, 1})};
    // The frame while the screen is turned, and what lays it into the window.
    RenderTexture _turned{{1, 1}};
    Material _copy{"copy"};
};

} // namespace dravelund::engine
