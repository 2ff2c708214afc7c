#include "engine/render/draw_list.h"

#include "engine/base/error.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <bit>

namespace dravelund::engine {
namespace {

constexpr float FlashPower = 10;
// From this share of the view on, a thing is worth a draw call of its own if that spares it a texture it does not read.
constexpr float LargeShare = 0.15f;
// How many draw calls back a thing may go to join one whose textures it shares, past those that it does not touch, and
// how many things of a draw call are compared with it before the call is taken to be in the way.
constexpr std::size_t MostCallsPassed = 8;
constexpr std::uint32_t MostCompared = 32;

std::uint64_t Packed(SortKey key) {
    // Flipping a float's bits like this gives integers in the floats' order. Adding 0 makes one zero of the two.
    const auto bits = std::bit_cast<std::uint32_t>(0 - key.Depth + 0.0f);
    const std::uint32_t nearness = bits >> 31 ? ~bits : bits | 1u << 31;
    const std::uint64_t order = std::clamp(key.Order, -32768, 32767) + 32768;
    return static_cast<std::uint64_t>(key.Layer) << 49 | order << 33 | nearness;
}

// With the standard look, a solid picture times a solid tint is solid, and a glow adds no coverage.
bool Covers(const DrawState& state, const Quad& quad) {
    return !(state.Look && state.Look->HasOwnShader()) && state.Sprites && state.Sprites->IsOpaque() &&
           quad.Page >= 0 && quad.Tint.a == 1;
}

template <class T>
bool AgreeOrAbsent(const T* first, const T* second) {
    return first == second || !first || !second;
}

bool ReadsBoth(const DrawState& state) {
    return state.Sprites && state.Glyphs;
}

// Widens `state` to serve `other` as well, if one draw call can. Pictures and glyphs are joined only where one thing
// already needs both: otherwise every pixel of the call would read both textures.
bool Join(DrawState& state, const DrawState& other) {
    if (state.Look != other.Look || state.Clip != other.Clip || state.Covers != other.Covers ||
        !AgreeOrAbsent(state.Sprites, other.Sprites) || !AgreeOrAbsent(state.Glyphs, other.Glyphs))
        return false;
    const bool eitherReadsBoth = ReadsBoth(state) || ReadsBoth(other);
    if (other.Sprites) state.Sprites = other.Sprites;
    if (other.Glyphs) state.Glyphs = other.Glyphs;
    return eitherReadsBoth || !ReadsBoth(state);
}

// Edges that only touch count, since a pixel on the line may be either's.
bool Touch(const Rect& first, const Rect& second) {
    return second.X <= first.X + first.Width && first.X <= second.X + second.Width &&
           second.Y <= first.Y + first.Height && first.Y <= second.Y + second.Height;
}

Rect Union(const Rect& first, const Rect& second) {
    return Rect::Between(glm::min(first.Min(), second.Min()), glm::max(first.Max(), second.Max()));
}

// Which of the two textures a quad's four vertices read.
DrawState Needs(std::span<const Vertex> quad, const DrawState& state) {
    const float page = quad.front().Page;
    return {.Sprites = page >= 0 ? state.Sprites : nullptr, .Glyphs = page == Vertex::Glyph ? state.Glyphs : nullptr};
}

} // namespace

void Quad::Paint(const Material* material, Color color, float power) {
    if (material) {
        color = color * material->Tint();
        power *= material->EmissionPower();
    }
    const float alpha = Clamp01(color.A);
    const Vec3 light = Vec3(color.R, color.G, color.B) * alpha;
    // Premultiplied light that covers nothing is simply added, so additive things need no draw call of their own.
    Tint = {light * std::max(power, (1 + power) / 2), material && material->IsAdditive() ? 0 : alpha};
    Glow = {light * Clamp01((power - 1) / (FlashPower - 1)), 0};
}

void DrawList::Begin(Rect view, const Texture* target, std::optional<SortKey> ceiling) {
    _view = view;
    _target = target;
    _ceiling = ceiling;
    _kept.clear();
    _states.clear();
    _items.clear();
    _quads.clear();
    _vertices.clear();
    _indices.clear();
}

bool DrawList::Accepts(const DrawState& state, SortKey key) const {
    if (_ceiling && Packed(key) >= Packed(*_ceiling)) return false;
    return !_target || !state.Look || !state.Look->Reads(*_target);
}

std::uint32_t DrawList::IndexOf(DrawState state) {
    // All that a material with the standard shader does is in the vertices by now.
    if (state.Look && !state.Look->HasOwnShader()) state.Look = nullptr;
    if (_states.empty() || _states.back() != state) _states.push_back(state);
    return static_cast<std::uint32_t>(_states.size() - 1);
}

void DrawList::Add(const DrawState& state, SortKey key, const Quad& quad) {
    const Vec2 right = quad.Right, up = quad.Up;
    const Vec2 size(std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y));
    if (!_view.Overlaps(Rect::Around(Vec2(quad.Corner) + (right + up) * 0.5f, size)) || !Accepts(state, key)) return;
    const bool isLarge = size.x * size.y > LargeShare * _view.Width * _view.Height;
    DrawState drawn = state;
    drawn.Covers = Covers(state, quad);
    _items.push_back({Packed(key), IndexOf(drawn), static_cast<std::uint32_t>(_quads.size()), 1, true, isLarge,
                      Rect::Around(Vec2(quad.Corner) + (right + up) * 0.5f, size)});
    _quads.push_back(quad);
}

void DrawList::AddTriangles(const DrawState& state, SortKey key, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= vertices.size()))
        throw Error("These {0} indices are not triangles of {1} vertices", indices.size(), vertices.size());
    const std::size_t firstIndex = _indices.size();
    for (const std::uint32_t index : indices)
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
    AddMesh(state, key, vertices, firstIndex);
}

void DrawList::AddQuads(const DrawState& state, SortKey key, std::span<const Vertex> vertices) {
    // A run of glyphs and a run of pictures are things of their own, so that each can be drawn with its like.
    const std::size_t quads = vertices.size() / 4;
    for (std::size_t first = 0, end = 0; first < quads; first = end) {
        DrawState needs = Needs(vertices.subspan(4 * first, 4), state);
        end = first + 1;
        while (end < quads && Join(needs, Needs(vertices.subspan(4 * end, 4), state)))
            ++end;
        const std::size_t firstIndex = _indices.size();
        for (std::size_t quad = 0; quad < end - first; ++quad)
            for (const std::size_t corner : {0, 1, 2, 2, 3, 0})
                _indices.push_back(static_cast<std::uint32_t>(_vertices.size() + 4 * quad + corner));
        AddMesh(state, key, vertices.subspan(4 * first, 4 * (end - first)), firstIndex);
    }
}

void DrawList::AddMesh(const DrawState& state, SortKey key, std::span<const Vertex> vertices, std::size_t firstIndex) {
    if (firstIndex == _indices.size()) return;
    Vec2 min = vertices.front().Position, max = min;
    bool hasSprites = false, hasGlyphs = false;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
        hasSprites |= vertex.Page >= 0;
        hasGlyphs |= vertex.Page == Vertex::Glyph;
    }
    const Rect bounds = Rect::Between(min, max);
    if (!_view.Overlaps(bounds) || !Accepts(state, key)) return _indices.resize(firstIndex);

    Quad paint;
    for (Vertex vertex : vertices) {
        paint.Paint(state.Look, vertex.Tint);
        vertex.Tint = {paint.Tint.r, paint.Tint.g, paint.Tint.b, paint.Tint.a};
        _vertices.push_back(vertex);
    }
    const DrawState needed{state.Look, hasSprites ? state.Sprites : nullptr, hasGlyphs ? state.Glyphs : nullptr,
                           state.Clip};
    const bool isLarge = !hasGlyphs && bounds.Width * bounds.Height > LargeShare * _view.Width * _view.Height;
    _items.push_back({Packed(key), IndexOf(needed), static_cast<std::uint32_t>(firstIndex),
                      static_cast<std::uint32_t>(_indices.size() - firstIndex), false, isLarge, bounds});
}

// A radix sort: stable, and several times as fast as comparing when there are thousands.
void DrawList::Sort() {
    constexpr int DigitBits = 11;
    constexpr std::uint64_t DigitMask = (1 << DigitBits) - 1;
    std::uint64_t differing = 0;
    for (const Item& item : _items)
        differing |= item.Key ^ _items.front().Key;

    _scratch.resize(_items.size());
    for (int shift = 0; shift < 64; shift += DigitBits) {
        if ((differing >> shift & DigitMask) == 0) continue;
        std::array<std::uint32_t, DigitMask + 1> places{};
        for (const Item& item : _items)
            ++places[item.Key >> shift & DigitMask];
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0u);
        for (const Item& item : _items)
            _scratch[places[item.Key >> shift & DigitMask]++] = item;
        _items.swap(_scratch);
    }
}

bool DrawList::Joins(std::size_t batch, const Item& item) const {
    const Batch& joined = _batches[batch];
    if (joined.IsQuads != item.IsQuad) return false;
    const DrawState& state = _states[item.State];
    DrawState widened = joined.State;
    if (widened == state) return true;
    if (!Join(widened, state)) return false;
    // A large thing is worth a call of its own to spare it a texture, and a large call to spare it one.
    return !(item.IsLarge && widened != state) && !(_gathered[batch].IsLarge && widened != joined.State);
}

bool DrawList::Hides(std::size_t batch, const Item& item) const {
    const Gathered& gathered = _gathered[batch];
    if (!Touch(gathered.Bounds, item.Bounds)) return false;
    if (gathered.Items > MostCompared) return true;
    for (std::uint32_t member = gathered.FirstItem;; member = _nextInBatch[member]) {
        if (Touch(_items[member].Bounds, item.Bounds)) return true;
        if (member == gathered.LastItem) return false;
    }
}

// Puts each sorted item in a draw call: the latest that can take it, so long as it does not touch anything of the
// calls after that one. Things that do not overlap may be drawn in either order, so what shows is the same.
void DrawList::Gather() {
    _batches.clear();
    _gathered.clear();
    _nextInBatch.assign(_items.size(), 0);
    for (std::uint32_t index = 0; index < _items.size(); ++index) {
        const Item& item = _items[index];
        std::size_t chosen = _batches.size();
        const std::size_t oldest = _batches.size() - std::min(_batches.size(), MostCallsPassed);
        for (std::size_t batch = _batches.size(); batch > oldest;) {
            --batch;
            if (Joins(batch, item)) {
                chosen = batch;
                break;
            }
            if (Hides(batch, item)) break;
        }
        if (chosen == _batches.size()) {
            _batches.push_back({_states[item.State], item.IsQuad});
            _gathered.push_back({item.Bounds, false, 0, index, index});
        } else {
            Join(_batches[chosen].State, _states[item.State]);
            _nextInBatch[_gathered[chosen].LastItem] = index;
        }
        Gathered& gathered = _gathered[chosen];
        gathered.Bounds = Union(gathered.Bounds, item.Bounds);
        gathered.IsLarge |= item.IsLarge;
        gathered.LastItem = index;
        ++gathered.Items;
    }
}

void DrawList::MoveClips(Vec2 by) {
    for (Batch& batch : _batches)
        if (std::optional<Rect>& clip = batch.State.Clip) {
            clip->X += by.x;
            clip->Y += by.y;
        }
}

void DrawList::Finish() {
    Sort();
    Gather();
    _sortedQuads.clear();
    _sortedIndices.clear();
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        Batch& drawn = _batches[batch];
        drawn.First = static_cast<std::uint32_t>(drawn.IsQuads ? _sortedQuads.size() : _sortedIndices.size());
        for (std::uint32_t member = _gathered[batch].FirstItem;; member = _nextInBatch[member]) {
            const Item& item = _items[member];
            drawn.Count += item.Count;
            if (item.IsQuad)
                _sortedQuads.push_back(_quads[item.First]);
            else
                _sortedIndices.insert(_sortedIndices.end(), _indices.begin() + item.First,
                                      _indices.begin() + item.First + item.Count);
            if (member == _gathered[batch].LastItem) break;
        }
    }
}

} // namespace dravelund::engine
