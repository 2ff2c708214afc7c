#include "cook/art/art.h"

#include "cook/art/atlas.h"
#include "cook/errors.h"

#include "engine/base/checksum.h"

#include <zstd.h>

#include <cstring>

namespace dravelund::cook {
namespace {

std::map<std::string, Atlas> PackAtlases(const std::vector<Painting>& paintings) {
    std::map<std::string, Atlas> atlases;
    for (const Painting& painting : paintings) {
        Atlas& atlas = atlases[painting.Atlas];
        atlas.Add(painting, painting.Rest);
        for (const PaintedClip& clip : painting.Clips)
            for (const Frame& frame : clip.Frames)
                atlas.Add(painting, frame);
    }
    for (auto& [name, atlas] : atlases)
        atlas.Pack();
    return atlases;
}

// For a sprite with a border: within each of its nine parts, bottom row first and left to right, the rectangle that its
// ink can tint once filtered, as x, y, width and height from the lower-left corner, y up. Nothing shows outside it.
std::string InkLine(const std::string& address, const std::array<int, 4>& border, const Area& place,
                    const std::vector<uint32_t>& pixels) {
    const int width = place.Width, height = place.Height;
    // How many pixels with ink lie in the rectangle from (0, 0) to (x, y), y up, for pixels one past the last.
    std::vector<int> below((width + 1) * (height + 1), 0);
    const auto count = [&](int x, int y) -> int& { return below[y * (width + 1) + x]; };
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            count(x, y) =
                (pixels[(height - y) * width + x - 1] != 0) + count(x - 1, y) + count(x, y - 1) - count(x - 1, y - 1);
    const auto tinted = [&](int x, int y) {
        const int left = std::max(x - FilterReach, 0), right = std::min(x + FilterReach + 1, width);
        const int bottom = std::max(y - FilterReach, 0), top = std::min(y + FilterReach + 1, height);
        return count(right, top) - count(left, top) - count(right, bottom) + count(left, bottom) > 0;
    };
    const auto bands = [](int length, int low, int high) {
        const int first = std::min(low, length);
        return std::array{0, first, std::max(first, length - high), length};
    };
    const std::array columns = bands(width, border[0], border[2]), rows = bands(height, border[1], border[3]);
    std::string line = "ink " + address;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            int left = width, bottom = height, right = 0, top = 0;
            for (int y = rows[row]; y < rows[row + 1]; ++y)
                for (int x = columns[column]; x < columns[column + 1]; ++x) {
                    if (!tinted(x, y)) continue;
                    left = std::min(left, x);
                    bottom = std::min(bottom, y);
                    right = std::max(right, x + 1);
                    top = std::max(top, y + 1);
                }
            const Area ink = right > left ? Area{left, bottom, right - left, top - bottom} : Area{};
            line += fmt::format(" {} {} {} {}", ink.X, ink.Y, ink.Width, ink.Height);
        }
    return line + "\n";
}

std::string IndexLines(const Painting& painting, const Atlas& atlas) {
    std::string lines;
    const auto addSprite = [&](const std::string& address, const Frame& frame, const Area& full) {
        const Atlas::Slot& slot = atlas.Find(painting, frame);
        const Area& place = frame.Place;
        lines += fmt::format("sprite {} {} {} {} {} {} {} {:g} {:g} {:g} {} {} {} {} {}\n", address, painting.Atlas,
                             slot.Page, slot.X, slot.Y, place.Width, place.Height, painting.PivotX - place.X,
                             place.Bottom() - painting.PivotY, painting.PixelsPerUnit, fmt::join(painting.Border, " "),
                             full.Width, full.Height, place.X - full.X, full.Bottom() - place.Bottom());
        if (painting.Border != std::array<int, 4>{})
            lines += InkLine(address, painting.Border, place, painting.Pixels(frame));
    };
    addSprite(painting.Address, painting.Rest, painting.Rest.Place);
    for (const PaintedClip& clip : painting.Clips) {
        const Area full = Extent(clip.Frames);
        for (size_t frame = 0; frame < clip.Frames.size(); ++frame)
            addSprite(fmt::format("{}/{}/{}", painting.Address, clip.Name, frame), clip.Frames[frame], full);
        lines += fmt::format("clip {} {} {:g} {:d} {}\n", painting.Address, clip.Name, clip.Rate, clip.Loop,
                             clip.Frames.size());
    }
    return lines;
}

// A page's pixels, top row first, in blocks of rows and columns that are each a zstd frame of their own, so that the
// game can read a sprite without unpacking the rest of the page. A frame that zstd skips comes first: the file's
// checksum (engine::Checksum, taken with its own two numbers as zero), the rows and the columns of a block, then each
// block's size in the file, the blocks row by row, all as little-endian 32-bit numbers. The game refuses a page whose
// checksum does not match.
std::string PackedPage(const std::vector<uint32_t>& pixels) {
    constexpr uint32_t SkippableFrame = 0x184D2A50, BlockRows = 32, BlockColumns = 256;
    constexpr size_t ChecksumAt = 2;
    std::vector<uint32_t> table{SkippableFrame, 0, 0, 0, BlockRows, BlockColumns}, block;
    std::string blocks;
    constexpr size_t Side = PageSize;
    const size_t rows = pixels.size() / Side;
    for (size_t top = 0; top < rows; top += BlockRows)
        for (size_t left = 0; left < Side; left += BlockColumns) {
            block.clear();
            for (size_t row = top; row < std::min(rows, top + BlockRows); ++row) {
                const uint32_t* start = pixels.data() + row * Side + left;
                block.insert(block.end(), start, start + BlockColumns);
            }
            const std::string_view bytes = BytesOf(block);
            std::string packed(ZSTD_compressBound(bytes.size()), '\0');
            const size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 3);
            if (ZSTD_isError(size)) Fail("Cannot pack a page: {}", ZSTD_getErrorName(size));
            blocks.append(packed, 0, size);
            table.push_back(static_cast<uint32_t>(size));
        }
    table[1] = static_cast<uint32_t>((table.size() - 2) * sizeof(uint32_t));
    std::string page = std::string(BytesOf(table)) + blocks;
    const uint64_t checksum = engine::Checksum(page);
    std::memcpy(page.data() + ChecksumAt * sizeof(uint32_t), &checksum, sizeof checksum);
    return page;
}

// Pages are large, so one is written only when what lies on it has changed.
void WritePage(const Kitchen& kitchen, const Atlas& atlas, int page, const Path& name) {
    const Path file = kitchen.Cooked / name, stamp = kitchen.Cooked / "stamps" / name.filename();
    const std::string digest = kitchen.Digest(atlas.Signature(page));
    if (exists(file) && exists(stamp) && ReadFile(stamp) == digest) return;
    remove(stamp);
    WriteFile(file, PackedPage(atlas.Compose(page)));
    WriteFile(stamp, digest);
}

} // namespace

std::vector<Path> CookArt(const Kitchen& kitchen) {
    const std::vector<Painting> paintings = PaintAll(kitchen);
    const std::map<std::string, Atlas> atlases = PackAtlases(paintings);

    std::string index;
    std::vector<Path> files;
    for (const auto& [name, atlas] : atlases) {
        const size_t first = files.size();
        for (int page = 0; page < atlas.PageCount(); ++page) {
            files.emplace_back(fmt::format("pages/{}-{}.rgba.zst", name, page));
            index += fmt::format("page {} {} {} {}\n", name, page, atlas.Rows(page), files.back().string());
        }
        InParallel(atlas.PageCount(), [&](size_t page) { WritePage(kitchen, atlas, page, files[first + page]); });
    }
    for (const Painting& painting : paintings)
        index += IndexLines(painting, atlases.at(painting.Atlas));
    WriteFile(kitchen.Cooked / files.emplace_back("art.index"), index);
    return files;
}

} // namespace dravelund::cook
