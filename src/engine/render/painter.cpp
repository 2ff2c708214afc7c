#include "engine/render/painter.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace dravelund::engine {
namespace {

namespace gpu = platform::gpu;
using platform::GpuProgram;

constexpr std::string_view PictureName = "_MainTex";

void Select(const Surface& surface) {
    platform::GpuTarget::Select(surface.Target ? &surface.Target->Target() : nullptr, surface.Area);
    gpu::SetScissor(std::nullopt);
}

std::optional<platform::PixelRect> ScissorFor(const Surface& surface, const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    const auto snapped = [&](Vec2 point) {
        return glm::clamp(Vec2i(RoundToInt(point.x), RoundToInt(point.y)), Vec2i(0), surface.Area.Size);
    };
    return platform::PixelRect{surface.Area.Corner + snapped(clip->Min()), snapped(clip->Max()) - snapped(clip->Min())};
}

const Texture* TextureFor(std::string_view name, const DrawState& state, const Texture* picture) {
    if (name == "uSprites") return state.Sprites;
    if (name == "uGlyphs") return state.Glyphs;
    if (name == PictureName && picture) return picture;
    return state.Look ? state.Look->GetTexture(name).get() : nullptr;
}

Vec4 ValueFor(std::string_view name, const DrawState& state, Vec2 size) {
    if (name == "uTime") return Vec4(Time::Now());
    if (name == "uTargetSize") return {size, 0, 0};
    return state.Look && state.Look->Has(name) ? state.Look->GetVector(name) : Vec4(0);
}

} // namespace

Painter::Painter() : _quads({3, 3, 3, 1, 4, 4, 4}), _vertices({3, 3, 4, 2, 4}) {
    static_assert(sizeof(Quad) == 22 * sizeof(float) && sizeof(Vertex) == 16 * sizeof(float));
}

const GpuProgram* Painter::ProgramFor(const DrawState& state, bool quads) {
    const Variant variant{std::string(state.Look ? state.Look->Shader() : Material::StandardShader), quads,
                          state.Sprites != nullptr, state.Glyphs != nullptr};
    const auto [entry, isNew] = _programs.try_emplace(variant);
    if (isNew) {
        const std::string head = Format("#version 300 es\n#define QUADS {0}\n#define SPRITES {1}\n#define GLYPHS {2}\n",
                                        +variant.Quads, +variant.Sprites, +variant.Glyphs);
        try {
            entry->second.emplace(head + Material::ShaderSource("_vertex"), head + Material::ShaderSource("_fragment") +
                                                                                "#line 1\n" +
                                                                                Material::ShaderSource(variant.Shader));
        } catch (const std::exception& error) {
            Log::Error("The shader {0} does not compile: {1}", variant.Shader, error.what());
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

bool Painter::Bind(const DrawState& state, bool quads, const Mat4& projection, Vec2 size, const Texture* picture) {
    const GpuProgram* program = ProgramFor(state, quads);
    if (!program) return false;
    program->Use();
    int unit = 0;
    for (const GpuProgram::Uniform& uniform : program->Uniforms()) {
        if (uniform.Floats == 16) {
            GpuProgram::Set(uniform, &projection[0].x);
        } else if (uniform.Floats > 0) {
            const Vec4 value = ValueFor(uniform.Name, state, size);
            GpuProgram::Set(uniform, &value.x);
        } else {
            const Texture* texture = TextureFor(uniform.Name, state, picture);
            if (!texture) return false;
            texture->OnGpu().Bind(unit);
            GpuProgram::SetTextureUnit(uniform, unit++);
        }
    }
    return true;
}

void Painter::Clear(const Surface& surface, Color color) {
    Select(surface);
    gpu::SetScissor(surface.Area);
    gpu::Clear({Vec3(color.ToVec4()) * color.A, color.A});
}

void Painter::Draw(const Surface& surface, const DrawList& list, const Mat4& projection) {
    if (list.Batches().empty()) return;
    Select(surface);
    gpu::SetBlending(true);
    _quads.Upload(std::as_bytes(list.Quads()));
    _vertices.Upload(std::as_bytes(list.Vertices()), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!Bind(batch.State, batch.IsQuads, projection, surface.Area.Size, nullptr)) continue;
        gpu::SetScissor(ScissorFor(surface, batch.State.Clip));
        if (batch.IsQuads)
            _quads.DrawQuads(batch.First, batch.Count);
        else
            _vertices.DrawTriangles(batch.First, batch.Count);
        ++_drawCalls;
    }
}

void Painter::DrawFullScreen(const Surface& surface, const Material& material, const Texture* picture) {
    Select(surface);
    if (!Bind({&material}, true, Mat4(1), surface.Area.Size, picture)) return;
    Quad quad{.Corner = {-1, -1, 0}, .Right = {2, 0, 0}, .Up = {0, 2, 0}};
    quad.Paint(&material, Color::White);
    gpu::SetBlending(!picture);
    _quads.Upload(std::as_bytes(std::span(&quad, 1)));
    _quads.DrawQuads(0, 1);
    ++_drawCalls;
}

bool Painter::NeedsPicture(const Material& material) {
    const GpuProgram* program = ProgramFor({&material}, true);
    return program && std::ranges::count(program->Uniforms(), PictureName, &GpuProgram::Uniform::Name) > 0;
}

} // namespace dravelund::engine
