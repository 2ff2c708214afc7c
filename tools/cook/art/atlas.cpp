/*
 * Packs frames onto square pages, each slot ringed with Padding pixels of repeated or wrapped
 * edge. Add gathers the distinct frames as slots, Pack gives each slot its page and position, and
 * the other methods read what Pack has set, so their answers mean nothing before it has run.
 * Compose then makes the pixels of one page from the slots on it.
 */
#include "cook/art/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>

namespace dravelund::cook {
namespace {

// Packing in whole cells keeps two sprites from sharing a texel of the first two mipmap levels.
constexpr int Cell = 4;
constexpr int CellsPerSide = PageSize / Cell;

int Cells(int pixels) {
    return (pixels + 2 * Padding + Cell - 1) / Cell;
}

void Blit(const Atlas::Slot& slot, std::vector<uint32_t>& page) {
    const std::vector<uint32_t> pixels = slot.Owner->Pixels(slot.Picture);
    const int width = slot.Picture.Place.Width, height = slot.Picture.Place.Height;
    // Maps a position in the border to the pixel that fills it. With a size of 8, -1 and 8 become
    // 7 and 0 in a tile, but 0 and 7 otherwise. Adding Padding * size first keeps the left side of
    // % from being negative.
    const auto inside = [tile = slot.Owner->Tile](int at, int size) {
        return tile ? (at + Padding * size) % size : std::clamp(at, 0, size - 1);
    };
    for (int y = -Padding; y < height + Padding; ++y) {
        const uint32_t* from = &pixels[inside(y, height) * width];
        uint32_t* to = &page[(slot.Y + y) * PageSize + slot.X];
        std::copy_n(from, width, to);
        for (int x = 0; x < Padding; ++x) {
            to[-1 - x] = from[inside(-1 - x, width)];
            to[width + x] = from[inside(width + x, width)];
        }
    }
}

} // namespace

// Tile is part of the key because Blit fills a tile's border differently, so the same pixels may
// need two slots.
Atlas::Key Atlas::KeyOf(const Painting& painting, const Frame& frame) {
    return {frame.Hash, frame.Place.Width, painting.Tile};
}

void Atlas::Add(const Painting& painting, const Frame& frame) {
    if (_indices.try_emplace(KeyOf(painting, frame), _slots.size()).second) _slots.push_back({&painting, frame});
}

void Atlas::Pack() {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(_slots.size());
    for (const Slot& slot : _slots)
        waiting.push_back(
            {static_cast<int>(waiting.size()), Cells(slot.Picture.Place.Width), Cells(slot.Picture.Place.Height)});
    for (; !waiting.empty(); ++_pageCount) {
        stbrp_context context;
        stbrp_node nodes[CellsPerSide];
        stbrp_init_target(&context, CellsPerSide, CellsPerSide, nodes, CellsPerSide);
        stbrp_pack_rects(&context, waiting.data(), waiting.size());
        // Later rounds hold fewer rectangles, so the id, not the position in `waiting`, leads back
        // to the slot.
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            Slot& slot = _slots[rect.id];
            slot.Page = _pageCount;
            slot.X = rect.x * Cell + Padding;
            slot.Y = rect.y * Cell + Padding;
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
}

// The slot may come from another painting with an equal frame: Owner and Picture are those of the
// first one added. A frame that was never added throws.
const Atlas::Slot& Atlas::Find(const Painting& painting, const Frame& frame) const {
    return _slots[_indices.at(KeyOf(painting, frame))];
}

int Atlas::Rows(int page) const {
    int rows = 0;
    for (const Slot& slot : _slots)
        if (slot.Page == page) rows = std::max(rows, slot.Y - Padding + Cells(slot.Picture.Place.Height) * Cell);
    return rows;
}

std::string Atlas::Signature(int page) const {
    std::string signature;
    for (const Slot& slot : _slots)
        if (slot.Page == page)
            signature += fmt::format("{} {} {} {} {}\n", slot.Picture.Hash, slot.Picture.Place.Width, slot.Owner->Tile,
                                     slot.X, slot.Y);
    return signature;
}

std::vector<uint32_t> Atlas::Compose(int page) const {
    std::vector<uint32_t> pixels(Rows(page) * PageSize);
    for (const Slot& slot : _slots)
        if (slot.Page == page) Blit(slot, pixels);
    return pixels;
}

} // namespace dravelund::cook
