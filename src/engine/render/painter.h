#pragma once

#include "engine/render/draw_list.h"
#include "platform/gpu.h"

#include <map>
#include <span>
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
    // Passes drawn as one, of which the first reads `picture`: in place of reading a texture between them, a later
    // shader that reads the picture works out what the earlier ones would have put wherever it looks, and one that
    // lays colour over the picture lays it over what they make.
    void DrawFullScreen(const Surface& surface, std::span<const Material* const> chain, const Texture* picture);
    // The picture over the whole surface, turned a quarter as Screen::FromWindow says, through a material that reads
    // it.
    void DrawTurned(const Surface& surface, const Material& material, const Texture& picture);
    // Whether that material's shader reads _MainTex.
    bool NeedsPicture(const Material& material);
    // How many times a pixel of that material's shader reads _MainTex.
    int PictureReads(const Material& material);
    // Whether those passes, the first of which reads the picture, can be drawn as one.
    bool CanChain(std::span<const Material* const> chain);

    // Since it was made.
    int DrawCalls() const { return _drawCalls; }

    // Compiles the shader as a quad of the world would use it, and throws the compiler's message when it fails.
    void Compile(std::string_view shader);

private:
    struct Variant {
        std::string Shader;
        bool Quads, Sprites, Glyphs;
        // Its vertices hand the values on.
        bool FullScreen = false;
        auto operator<=>(const Variant&) const = default;
    };

    static Variant ChainVariant(std::span<const Material* const> chain);
    // One quad over the surface, from -1 to 1 both ways, drawn with those passes.
    void DrawWhole(const Surface& surface, std::span<const Material* const> chain, const Texture* picture, Quad quad);
    const platform::GpuProgram* ProgramFor(const Variant& variant, bool logsFailure = true);
    // The vertex and the fragment shader's source.
    static std::pair<std::string, std::string> SourcesOf(const Variant& variant);
    const platform::GpuProgram* ProgramFor(const DrawState& state, bool quads);
    bool Bind(const DrawState& state, bool quads, const Mat4& projection, Vec2 size, const Texture* picture,
              std::span<const Material* const> chain = {});

    platform::GpuStream _quads;
    platform::GpuStream _vertices;
    std::map<Variant, std::optional<platform::GpuProgram>> _programs;
    std::map<std::string, int, std::less<>> _pictureReads;
    std::map<std::string, bool> _chains;
    int _drawCalls = 0;
};

} // namespace dravelund::engine
