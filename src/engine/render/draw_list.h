#pragma once

#include "engine/base/color.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace dravelund::engine {

class Atlas;
class GlyphTexture;
class Material;
class Texture;

// Back to front. The main hero stands above the foreground, where its own shots fly, so that it is never lost in them.
enum class SortingLayer { Background, Default, Foreground, MainHero, Overlay };

// Drawn first is the lower layer, then the lower order, then the greater depth, then what was added first.
struct SortKey {
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    float Depth = 0;
};

// What something is drawn with. All of it must last until the frame is drawn.
struct DrawState {
    // Without one, the standard look.
    const Material* Look = nullptr;
    const Atlas* Sprites = nullptr;
    const GlyphTexture* Glyphs = nullptr;
    // In pixels of the target.
    std::optional<Rect> Clip;
    // What is drawn is wholly solid, and so simply replaces what is there: blending it would cost a read of every pixel
    // for nothing. The list works this out.
    bool Covers = false;

    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    // In place of a page: the tint alone, or a glyph.
    static constexpr float Plain = -1, Glyph = -2;

    Vec3 Position{};
    Vec2 Uv{};
    float Page = Plain;
    Color Tint;
    // From (0, 0) to (1, 1) across the whole thing drawn, for shaders that need to know where they are.
    Vec2 Local{};
    // For a shader's own use. A glyph with an x of 0 is plain coverage. Otherwise its texture holds distances: x is the
    // value at which the shape ends (lower for an outline), y how far the edge is blurred beyond one pixel, and z how
    // much the value changes along one unit of Uv.
    Vec4 Data{};
};

// One instance, as the GPU reads it: the parallelogram from Corner along Right and Up.
struct Quad {
    Vec3 Corner{};
    Vec3 Right{};
    Vec3 Up{};
    float Page = Vertex::Plain;
    // The texture coordinates at Corner, and how they change along Right and along Up.
    Vec4 Uv{0, 0, 1, 1};
    // Both premultiplied. The first multiplies the picture; the second is added where the picture is solid.
    Vec4 Tint{1};
    Vec4 Glow{0};

    // Sets those two from a colour, an emission power and what the material adds to them. Power 1 leaves the colour as
    // it is, 0 halves it, and 10 is a solid flash of it.
    void Paint(const Material* material, Color color, float power = 1);
};

// Everything that one camera, or the overlay, draws in one frame. Things are added in any order; the list sorts them
// and joins neighbours that share a shader and textures into one draw call. It never touches the GPU.
class DrawList {
public:
    // One draw call: a range of Quads(), or of Indices().
    struct Batch {
        DrawState State;
        bool IsQuads = false;
        std::uint32_t First = 0, Count = 0;
    };

    // `view` bounds what can be seen. Materials that read `target`, the texture being drawn into, are left out, and so
    // is anything that would not be drawn before `ceiling`.
    void Begin(Rect view, const Texture* target = nullptr, std::optional<SortKey> ceiling = std::nullopt);

    const Rect& View() const { return _view; }
    bool Sees(Vec2 center, float radius) const { return _view.Overlaps(Rect::Around(center, Vec2(2 * radius))); }

    // Dropped when it lies outside the view.
    void Add(const DrawState& state, SortKey key, const Quad& quad);
    void AddTriangles(const DrawState& state, SortKey key, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    // Every four vertices go round one quadrilateral.
    void AddQuads(const DrawState& state, SortKey key, std::span<const Vertex> vertices);

    // Holds a material that was made for this frame alone.
    const Material& Keep(std::shared_ptr<const Material> material) { return *_kept.emplace_back(std::move(material)); }

    void Finish();
    // After Finish: the clipping rectangles moved, for a list drawn at another corner of its target than it was laid
    // out for.
    void MoveClips(Vec2 by);
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Quad> Quads() const { return _sortedQuads; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _sortedIndices; }

private:
    struct Item {
        std::uint64_t Key;
        std::uint32_t State, First, Count;
        bool IsQuad, IsLarge;
        Rect Bounds;
    };
    // What Finish knows of a batch while it gathers them.
    struct Gathered {
        Rect Bounds;
        bool IsLarge = false;
        std::uint32_t Items = 0;
        // Of the sorted items, linked through _nextInBatch.
        std::uint32_t FirstItem = 0, LastItem = 0;
    };

    bool Accepts(const DrawState& state, SortKey key) const;
    std::uint32_t IndexOf(DrawState state);
    void AddMesh(const DrawState& state, SortKey key, std::span<const Vertex> vertices, std::size_t firstIndex);
    void Sort();
    bool Joins(std::size_t batch, const Item& item) const;
    bool Hides(std::size_t batch, const Item& item) const;
    void Gather();

    Rect _view;
    const Texture* _target = nullptr;
    std::optional<SortKey> _ceiling;
    std::vector<std::shared_ptr<const Material>> _kept;
    std::vector<DrawState> _states;
    std::vector<Item> _items, _scratch;
    std::vector<Quad> _quads, _sortedQuads;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices, _sortedIndices;
    std::vector<Batch> _batches;
    std::vector<Gathered> _gathered;
    std::vector<std::uint32_t> _nextInBatch;
};

} // namespace dravelund::engine
