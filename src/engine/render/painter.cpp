#include "engine/render/painter.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <charconv>
#include <regex>

namespace dravelund::engine {
namespace {

namespace gpu = platform::gpu;
using platform::GpuProgram;

constexpr std::string_view PictureName = "_MainTex";
// Joins the shaders of a chain of passes in a variant's name.
constexpr char ChainMark = '+';
// A later shader of a chain sees its material's values under names with this and its place in the chain after them.
constexpr std::string_view ChainedValue = "_Pass";
// What a later shader of a chain has in place of the tint and glow that the first one's quad carries.
constexpr std::string_view PaintedTint = "_PaintedTint", PaintedGlow = "_PaintedGlow";

std::vector<std::string> ShadersOf(std::string_view chain) {
    std::vector<std::string> shaders;
    for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = chain.find(ChainMark, start);
        shaders.emplace_back(chain.substr(start, end == std::string_view::npos ? end : end - start));
    }
    return shaders;
}

// Whether a shader's `Shade` only works out a place and returns one read of the picture there, as a bend's does.
const std::regex& BendShape() {
    static const std::regex shape(R"(\bvec4\s+Shade\s*\(\s*\)\s*\{((?:(?!_MainTex|\breturn\b)[^{}])*)\breturn\s+)"
                                  R"(texture\s*\(\s*_MainTex\s*,([^;]*)\)\s*;(\s*)\})");
    return shape;
}

bool IsBend(const std::string& part) {
    return std::regex_search(part, BendShape());
}

// A bend with where it reads worked out in a function of its own, `Bend<place>`, which goes on through the bend before
// it when `composes`, so that a row of bends works out one place for the picture that the first of them reads, `In`.
// Besides, `Lent<place>` reads near its pixel for the next shader. Only a bend (IsBend) has it.
std::string AsBend(const std::string& part, std::size_t place, bool composes) {
    std::smatch found;
    std::regex_search(part, found, BendShape());
    const std::string where = composes ? Format("Bend{0}({1})", place - 1, found[2].str()) : found[2].str();
    // The rest on the body's last line, so that the compiler's line numbers stay the shader's own.
    return found.prefix().str() +
           Format("vec2 Bend{0}(vec2 vLocal) {{{1}return {2}; }} "
                  "vec4 In{0}(vec2 at) {{ return texture(_MainTex, at); }} "
                  "vec4 Shade() {{ return In{0}(Bend{0}(vLocal)); }} vec2 bent{0}; mat2 bending{0}; "
                  "vec4 Lent{0}(vec2 at) {{ return In{0}(bent{0} + bending{0} * (at - vLocal)); }}{3}",
                  place, found[1].str(), where, found[3].str()) +
           found.suffix().str();
}

// The shaders of a chain, each turned into a function of where it shades. A later one that reads the picture calls
// the one before where it would have read it; one that lays colour over the picture lays it over what the one before
// makes. The later ones' values, tint and glow are renamed apart from the others'.
//
// Bends in a row are one bend: the later ones' places are fed to the earlier ones', and the row reads the picture
// before it once. The last of the row works out its coordinate once a pixel for the shader after it, whose reads at a
// shift of its own pixel (`vLocal + shift`) read where the bend would have, to the first order: from the bend's
// coordinate there and how that changes across the screen. That is exact for a bend that is a straight line's, and
// within a hundredth of a pixel for a smooth one with shifts of a few pixels; any other read calls the bend whole.
std::string ChainSource(std::string_view chain) {
    static const std::regex picture(R"(uniform\s+sampler2D\s+_MainTex\s*;)"), read(R"(\btexture\s*\(\s*_MainTex\s*,)"),
        nearRead(R"(\btexture\s*\(\s*_MainTex\s*,(?=\s*vLocal\s*[-+)]))"), tint(R"(\bvTint\b)"), glow(R"(\bvGlow\b)"),
        uv(R"(\bvUv\b)"), value(R"(\b(_[A-Za-z]\w*))"), shade(R"(\bvec4\s+Shade\s*\(\s*\))");
    std::vector<std::string> parts;
    std::vector<bool> bends;
    for (const std::string& shader : ShadersOf(chain)) {
        // Across the whole screen the two are the same, and a later shader may ask about any place.
        parts.push_back(std::regex_replace(Material::ShaderSource(shader), uv, "vLocal"));
        bends.push_back(IsBend(parts.back()));
    }
    std::string source, lending;
    std::optional<std::size_t> lender;
    for (std::size_t place = 0; place < parts.size(); ++place) {
        std::string& part = parts[place];
        const bool readsPicture = std::regex_search(part, picture);
        const bool composes = bends[place] && place > 0 && bends[place - 1];
        std::string name = Format("Shade{0}", place);
        const bool lends = bends[place] && place + 1 < parts.size() && !bends[place + 1] &&
                           std::regex_search(parts[place + 1], nearRead);
        if (bends[place]) part = AsBend(part, place, composes);
        if (place > 0) {
            part = std::regex_replace(part, picture, "");
            if (composes) part = std::regex_replace(part, read, Format("In{0}(", place - 1));
            if (lender == place - 1) part = std::regex_replace(part, nearRead, Format("Lent{0}(", place - 1));
            part = std::regex_replace(part, read, Format("Shade{0}(", place - 1));
            part = std::regex_replace(part, tint, std::string(PaintedTint));
            part = std::regex_replace(part, glow, std::string(PaintedGlow));
            // On the first line, so that the compiler's line numbers stay the shader's own.
            part.insert(0, Format("uniform vec4 {0}; uniform vec4 {1}; ", PaintedTint, PaintedGlow));
            part = std::regex_replace(part, value, Format("$1{0}{1}", ChainedValue, place));
            if (!readsPicture) name = Format("Over{0}", place);
        }
        source += "#line 1\n" + std::regex_replace(part, shade, Format("vec4 {0}(vec2 vLocal)", name)) + "\n";
        if (place > 0 && !readsPicture)
            source += Format("vec4 Shade{0}(vec2 vLocal) {{\n    vec4 over = Over{0}(vLocal);\n"
                             "    return over + Shade{1}(vLocal) * (1.0 - over.a);\n}\n",
                             place, place - 1);
        lender = lends ? std::optional(place) : std::nullopt;
        // The change across a pixel, in the units of vLocal.
        if (lends)
            lending += Format("    bent{0} = Bend{0}(vLocal);\n"
                              "    bending{0} = mat2(dFdx(bent{0}) * uTargetSize.x, dFdy(bent{0}) * uTargetSize.y);\n",
                              place);
    }
    return source + Format("vec4 Shade() {{\n{0}    return Shade{1}(vLocal);\n}}\n", lending, parts.size() - 1);
}

// A software rasteriser reads a uniform afresh in every pixel, for as much as a few lines of arithmetic cost, where a
// value that the vertices hand on flat costs a pixel nothing. A full-screen pass has only four vertices, so its vertex
// shader reads the uniforms that its pixels' shader reads, and hands them on packed in rows of four numbers.
constexpr std::string_view HandedRows = "vHanded";
// With the vertex shader's own six outputs, within the fifteen rows that every GPU hands on.
constexpr int MostHandedNumbers = 8 * 4;

struct HandedSources {
    std::string Vertex, Fragment;
};

std::regex Word(const std::string& word) {
    return std::regex(Format("\\b{0}\\b", word));
}

// The shaders of a program whose vertices hand its fragment shader's uniforms on, as many of them as fit; those that
// stay are uniforms as before. The names of all of them stay the program's uniforms.
HandedSources HandOn(const std::string& fragment) {
    static const std::regex declaration(R"(\buniform\s+(float|vec[234])\s+(\w+(?:\s*,\s*\w+)*)\s*;)"), name(R"(\w+)");
    const auto mentions = [&](const std::string& value) {
        const std::regex word = Word(value);
        return std::distance(std::sregex_iterator(fragment.begin(), fragment.end(), word), {});
    };
    std::string declarations, handing, rest;
    std::vector<std::pair<std::string, std::string>> handed;
    int numbers = 0;
    auto from = fragment.cbegin();
    for (std::sregex_iterator found(fragment.cbegin(), fragment.cend(), declaration), end; found != end; ++found) {
        const std::string type = (*found)[1].str(), names = (*found)[2].str();
        const int size = type == "float" ? 1 : type.back() - '0';
        std::string kept;
        for (std::sregex_iterator each(names.begin(), names.end(), name); each != end; ++each) {
            // One that is declared and never read is left to the compiler, and a value never straddles two rows.
            const int start = numbers % 4 + size > 4 ? (numbers / 4 + 1) * 4 : numbers;
            if (mentions(each->str()) < 2 || start + size > MostHandedNumbers) {
                kept += (kept.empty() ? "" : ", ") + each->str();
                continue;
            }
            handed.emplace_back(each->str(), Format("{0}[{1}].{2}", HandedRows, start / 4,
                                                    std::string_view("xyzw").substr(start % 4, size)));
            declarations += Format("uniform {0} {1}; ", type, each->str());
            handing += Format("    {0} = {1};\n", handed.back().second, each->str());
            numbers = start + size;
        }
        rest.append(from, (*found)[0].first);
        if (!kept.empty()) rest += Format("uniform {0} {1};", type, kept);
        from = (*found)[0].second;
    }
    rest.append(from, fragment.cend());
    if (handed.empty()) return {"void HandOn() {}\n", fragment};
    for (const auto& [value, place] : handed)
        rest = std::regex_replace(rest, Word(value), place);
    const int rows = (numbers + 3) / 4;
    // On the first line, so that the compiler's line numbers stay the shader's own.
    return {
        Format("{0}\nflat out highp vec4 {1}[{2}];\nvoid HandOn() {{\n{3}}\n", declarations, HandedRows, rows, handing),
        Format("flat in highp vec4 {0}[{1}]; ", HandedRows, rows) + rest};
}

// The material whose value that uniform is, and the value's own name.
std::pair<const Material*, std::string_view> Owner(std::string_view name, const Material* look,
                                                   std::span<const Material* const> chain) {
    const std::size_t mark = name.rfind(ChainedValue);
    if (chain.empty() || mark == std::string_view::npos) return {look, name};
    const std::string_view digits = name.substr(mark + ChainedValue.size());
    std::size_t place = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    if (error != std::errc() || end != digits.data() + digits.size()) return {look, name};
    return {place < chain.size() ? chain[place] : nullptr, name.substr(0, mark)};
}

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

const Texture* TextureFor(std::string_view name, const DrawState& state, const Texture* picture,
                          std::span<const Material* const> chain) {
    if (name == "uSprites") return state.Sprites;
    if (name == "uGlyphs") return state.Glyphs;
    if (name == PictureName && picture) return picture;
    const auto [look, own] = Owner(name, state.Look, chain);
    return look ? look->GetTexture(own).get() : nullptr;
}

Vec4 ValueFor(std::string_view name, const DrawState& state, Vec2 size, std::span<const Material* const> chain) {
    if (name == "uTime") return Vec4(Time::Now());
    if (name == "uTargetSize") return {size, 0, 0};
    const auto [look, own] = Owner(name, state.Look, chain);
    if (own == PaintedTint || own == PaintedGlow) {
        Quad painted;
        painted.Paint(look, Color::White);
        return own == PaintedTint ? painted.Tint : painted.Glow;
    }
    return look && look->Has(own) ? look->GetVector(own) : Vec4(0);
}

} // namespace

Painter::Painter() : _quads({3, 3, 3, 1, 4, 4, 4}), _vertices({3, 3, 4, 2, 4}) {
    static_assert(sizeof(Quad) == 22 * sizeof(float) && sizeof(Vertex) == 16 * sizeof(float));
}

std::pair<std::string, std::string> Painter::SourcesOf(const Variant& variant) {
    const std::string head = Format("#version 300 es\n#define QUADS {0}\n#define SPRITES {1}\n#define GLYPHS {2}\n",
                                    +variant.Quads, +variant.Sprites, +variant.Glyphs);
    const std::string own = variant.Shader.find(ChainMark) != std::string::npos
                                ? ChainSource(variant.Shader)
                                : "#line 1\n" + Material::ShaderSource(variant.Shader);
    const std::string fragment = Material::ShaderSource("_fragment") + own;
    const HandedSources sources = variant.FullScreen ? HandOn(fragment) : HandedSources{"void HandOn() {}\n", fragment};
    return {head + Material::ShaderSource("_vertex") + sources.Vertex, head + sources.Fragment};
}

const GpuProgram* Painter::ProgramFor(const Variant& variant, bool logsFailure) {
    const auto [entry, isNew] = _programs.try_emplace(variant);
    if (isNew) {
        try {
            const auto [vertex, fragment] = SourcesOf(variant);
            entry->second.emplace(vertex, fragment);
        } catch (const std::exception& error) {
            if (logsFailure) Log::Error("The shader {0} does not compile: {1}", variant.Shader, error.what());
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

void Painter::Compile(std::string_view shader) {
    const Variant variant{std::string(shader), true, true, false};
    if (_programs.contains(variant)) return;
    try {
        const auto [vertex, fragment] = SourcesOf(variant);
        _programs[variant].emplace(vertex, fragment);
    } catch (const std::runtime_error& error) {
        throw Error("it does not compile: {0}", error.what());
    }
}

const GpuProgram* Painter::ProgramFor(const DrawState& state, bool quads) {
    return ProgramFor({std::string(state.Look ? state.Look->Shader() : Material::StandardShader), quads,
                       state.Sprites != nullptr, state.Glyphs != nullptr, false});
}

bool Painter::Bind(const DrawState& state, bool quads, const Mat4& projection, Vec2 size, const Texture* picture,
                   std::span<const Material* const> chain) {
    const GpuProgram* program =
        chain.empty() ? ProgramFor(state, quads) : ProgramFor(ChainVariant(chain), chain.size() == 1);
    if (!program) return false;
    program->Use();
    int unit = 0;
    for (const GpuProgram::Uniform& uniform : program->Uniforms()) {
        if (uniform.Floats == 16) {
            GpuProgram::Set(uniform, &projection[0].x);
        } else if (uniform.Floats > 0) {
            const Vec4 value = ValueFor(uniform.Name, state, size, chain);
            GpuProgram::Set(uniform, &value.x);
        } else {
            const Texture* texture = TextureFor(uniform.Name, state, picture, chain);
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
    _quads.Upload(std::as_bytes(list.Quads()));
    _vertices.Upload(std::as_bytes(list.Vertices()), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!Bind(batch.State, batch.IsQuads, projection, surface.Area.Size, nullptr)) continue;
        gpu::SetBlending(!batch.State.Covers);
        gpu::SetScissor(ScissorFor(surface, batch.State.Clip));
        if (batch.IsQuads)
            _quads.DrawQuads(batch.First, batch.Count);
        else
            _vertices.DrawTriangles(batch.First, batch.Count);
        ++_drawCalls;
    }
}

void Painter::DrawFullScreen(const Surface& surface, const Material& material, const Texture* picture) {
    const Material* const chain[] = {&material};
    DrawFullScreen(surface, chain, picture);
}

void Painter::DrawFullScreen(const Surface& surface, std::span<const Material* const> chain, const Texture* picture) {
    DrawWhole(surface, chain, picture, {.Corner = {-1, -1, 0}, .Right = {2, 0, 0}, .Up = {0, 2, 0}});
}

// The picture's left end lies along the top of the surface and its top down the right side.
void Painter::DrawTurned(const Surface& surface, const Material& material, const Texture& picture) {
    const Material* const chain[] = {&material};
    DrawWhole(surface, chain, &picture, {.Corner = {-1, 1, 0}, .Right = {0, -2, 0}, .Up = {2, 0, 0}});
}

void Painter::DrawWhole(const Surface& surface, std::span<const Material* const> chain, const Texture* picture,
                        Quad quad) {
    Select(surface);
    if (!Bind({chain.front()}, true, Mat4(1), surface.Area.Size, picture, chain)) return;
    quad.Paint(chain.front(), Color::White);
    gpu::SetBlending(!picture);
    _quads.Upload(std::as_bytes(std::span(&quad, 1)));
    _quads.DrawQuads(0, 1);
    ++_drawCalls;
}

bool Painter::NeedsPicture(const Material& material) {
    const Material* const pass[] = {&material};
    const GpuProgram* program = ProgramFor(ChainVariant(pass));
    return program && std::ranges::count(program->Uniforms(), PictureName, &GpuProgram::Uniform::Name) > 0;
}

int Painter::PictureReads(const Material& material) {
    const auto [entry, isNew] = _pictureReads.try_emplace(material.Shader());
    if (isNew) {
        static const std::regex read(R"(\btexture\s*\(\s*_MainTex\b)");
        const std::string source = Material::ShaderSource(material.Shader());
        entry->second = static_cast<int>(std::distance(std::sregex_iterator(source.begin(), source.end(), read), {}));
    }
    return entry->second;
}

bool Painter::CanChain(std::span<const Material* const> chain) {
    const Variant variant = ChainVariant(chain);
    const auto [entry, isNew] = _chains.try_emplace(variant.Shader);
    if (isNew) {
        // These would see the first one's tint and glow.
        static const std::regex firstTint(R"(\b(Tinted|Picture)\s*\()");
        entry->second =
            std::ranges::none_of(chain.subspan(1),
                                 [](const Material* pass) {
                                     return std::regex_search(Material::ShaderSource(pass->Shader()), firstTint);
                                 }) &&
            ProgramFor(variant, false);
    }
    return entry->second;
}

Painter::Variant Painter::ChainVariant(std::span<const Material* const> chain) {
    std::string shaders;
    for (const Material* pass : chain)
        shaders += (shaders.empty() ? "" : std::string(1, ChainMark)) + pass->Shader();
    return {shaders, true, false, false, true};
}

} // namespace dravelund::engine
