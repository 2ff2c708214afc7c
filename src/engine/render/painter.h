#pragma once

#include "engine/render/draw_list.h"
#include "platform/gpu.h"

#include <map>
#include <string>

namespace dravelund::engine {

class RenderTexture;

// A rectangle to draw in: of a texture, or without one of the window.
struct Surface {
    const RenderTexture* Target = nullptr;
    platform::PixelRect Area;
};

// Turns draw lists and full-screen passes into GPU calls, compiling the shaders they need. It needs a GL context for
// as long as it lives. A shader that does not compile is logged once, and what uses it is not drawn.
class Painter {
public:
    Painter();

    void Clear(const Surface& surface, Color color);
    // `projection` leads from the list's positions to clip space.
    void Draw(const Surface& surface, const DrawList& list, const Mat4& projection);
    // With a `picture`, which the shader sees as _MainTex, it replaces what is there; without, it lies over it.
    void DrawFullScreen(const Surface& surface, const Material& material, const Texture* picture);
    // Whether that material's shader reads _MainTex.
    bool NeedsPicture(const Material& material);

    // Since it was made.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Variant {
        std::string Shader;
        bool Quads, Sprites, Glyphs;
        auto operator<=>(const Variant&) const = default;
    };

    const platform::GpuProgram* ProgramFor(const DrawState& state, bool quads);
    bool Bind(const DrawState& state, bool quads, const Mat4& projection, Vec2 size, const Texture* picture);

    platform::GpuStream _quads;
    platform::GpuStream _vertices;
    std::map<Variant, std::optional<platform::GpuProgram>> _programs;
    int _drawCalls = 0;
};

} // namespace dravelund::engine
