/*
 * Turns a folder's text index into sprites, and unpacks page pixels from disk only when a texture
 * is filled or an area is read. ReadCookedArt feeds the index line by line to IndexReader, which
 * collects page lists, then builds atlases and the sprites that use them, so a line may refer only
 * to what stands above it. Once the whole index is read, each listed page file is verified. Pixels
 * take another path: ReadPageArea and CookedAtlas both go through Unpack, which reads a page's
 * block table and decompresses just the blocks that the area touches.
 */
#include "engine/render/cooked_art.h"

#include "engine/base/checksum.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/jobs/parallel_for.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/files.h"

#include <zstd.h>

#include <cstring>
#include <fstream>
#include <map>

namespace dravelund::engine {
namespace {

constexpr int PageSide = 2048;
// As many as the margin around each sprite keeps clean.
constexpr int MipLevels = 3;
// Its pages are seldom wanted together, so each is a texture of its own.
constexpr std::string_view OnDemandAtlas = "pictures";

// A page's file holds its top `Rows` rows, the top one first.
struct PageFile {
    std::filesystem::path Path;
    // May be less than PageSide: the page's lower rows are then not in the file, and Fill uploads
    // only these.
    int Rows;
};

// A page's file holds its pixels in blocks of rows and columns that are each a zstd frame of their own. Before them, a
// frame that zstd skips gives the file's Checksum (taken with its own two numbers as zero), the rows and the columns of
// a block, then each block's size in the file, the blocks row by row, all as little-endian 32-bit numbers.
struct Block {
    // In page pixels from the top left. Size is the full block size, even for a last row of blocks
    // that holds fewer rows.
    Vec2i Corner, Size;
    std::streamoff Start;
    std::size_t Bytes;
};

constexpr std::uint32_t SkippableFrame = 0x184D2A50;
// Counted from the start of the file, in numbers.
constexpr std::size_t ChecksumAt = 2;

// The index counts numbers, not bytes: index 3 needs at least 16 bytes. The copy avoids a
// misaligned 32-bit read.
std::uint32_t NumberAt(std::span<const char> bytes, std::size_t index) {
    std::uint32_t number = 0;
    if ((index + 1) * sizeof number > bytes.size()) throw Error("it ends too soon");
    std::memcpy(&number, bytes.data() + index * sizeof number, sizeof number);
    return number;
}

// Block offsets are not stored in the file: each is the sum of the header, the table and the sizes
// of the blocks before it.
std::vector<Block> BlocksOf(std::ifstream& file) {
    std::array<char, 8> head{};
    file.read(head.data(), head.size());
    if (!file || NumberAt(head, 0) != SkippableFrame) throw Error("it is not a page");
    std::vector<char> table(NumberAt(head, 1));
    file.read(table.data(), static_cast<std::streamsize>(table.size()));
    if (!file) throw Error("it ends too soon");
    // The table starts after the first two numbers of the file, so its numbers 0 and 1 are the
    // checksum. Rows are stored before columns, hence the swap.
    const Vec2i size(NumberAt(table, 3), NumberAt(table, 2));
    // The width must divide PageSide so that whole blocks fill a row of the page; the height need
    // not. Numbers too large for an int turn negative and are refused here too.
    if (size.x <= 0 || size.y <= 0 || size.y > PageSide || PageSide % size.x != 0)
        throw Error("its blocks are {0} by {1}", size.x, size.y);
    std::vector<Block> blocks;
    auto start = static_cast<std::streamoff>(head.size() + table.size());
    for (std::size_t index = 4; index < table.size() / 4; ++index) {
        // With blocks 512 wide, four go across, so index 9 is place 5: column 1 of the second row
        // of blocks.
        const int place = static_cast<int>(index - 4), across = PageSide / size.x;
        blocks.push_back({Vec2i(place % across, place / across) * size, size, start, NumberAt(table, index)});
        start += static_cast<std::streamoff>(blocks.back().Bytes);
    }
    return blocks;
}

// Far edges are exclusive: a block that covers rows 0 to 255 does not overlap an area that starts
// at row 256.
bool Overlap(const Block& block, Vec2i corner, Vec2i size) {
    return glm::all(glm::lessThan(block.Corner, corner + size)) &&
           glm::all(glm::lessThan(corner, block.Corner + block.Size));
}

// Unpacks that area of the page into `area`, its top row first or, `upwards`, last.
void Unpack(const std::filesystem::path& path, Vec2i corner, Vec2i size, std::span<Pixel> area, bool upwards) {
    try {
        // Only the right edge is held against PageSide. The bottom is checked at the end, against
        // the rows the file really has.
        if (corner.x < 0 || corner.y < 0 || corner.x + size.x > PageSide) throw Error("a page has no such place");
        std::ifstream file(path, std::ios::binary);
        if (!file) throw Error("it cannot be opened");
        std::vector<Block> blocks = BlocksOf(file);
        std::erase_if(blocks, [&](const Block& block) { return !Overlap(block, corner, size); });
        if (blocks.empty()) throw Error("it has no row {0}", corner.y);
        // One read spans the first to the last block wanted, with those between. An area one block
        // wide and two high, on a page four blocks across, reads five blocks and unpacks two.
        std::vector<char> packed(blocks.back().Start + blocks.back().Bytes - blocks.front().Start);
        file.seekg(blocks.front().Start);
        file.read(packed.data(), static_cast<std::streamsize>(packed.size()));
        if (!file) throw Error("it ends too soon");

        // How far down each block reaches: the last row of blocks may be short.
        std::vector<int> bottoms(blocks.size());
        ParallelFor unpack([&](int index) {
            const Block& block = blocks[index];
            // Room for a full block: zstd returns an error when a frame holds more, and a short
            // block leaves the rest unused.
            std::vector<Pixel> pixels(static_cast<std::size_t>(block.Size.x) * block.Size.y);
            // One for each thread, made once, in place of one made and freed for every block.
            thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                                            ZSTD_freeDCtx);
            const std::size_t bytes = ZSTD_decompressDCtx(context.get(), pixels.data(), pixels.size() * sizeof(Pixel),
                                                          &packed[block.Start - blocks.front().Start], block.Bytes);
            if (ZSTD_isError(bytes)) throw Error("{0}", ZSTD_getErrorName(bytes));
            // The unpacked size tells how many rows there are: 51200 pixels at 512 columns are 100
            // rows, so a block that starts at row 256 reaches down to 356. Each task writes its
            // own element, so no lock is needed.
            bottoms[index] = block.Corner.y + static_cast<int>(bytes / sizeof(Pixel)) / block.Size.x;
            // The part that block and area share. Blocks do not overlap, so no two tasks write the
            // same pixels of the area.
            const Vec2i from = glm::max(corner, block.Corner), to = glm::min(corner + size, block.Corner + block.Size);
            for (int y = from.y; y < std::min(to.y, bottoms[index]); ++y) {
                // For an area of 50 rows from row 100, page row 100 goes to row 49 when upwards
                // and to row 0 otherwise.
                const int row = upwards ? corner.y + size.y - 1 - y : y - corner.y;
                std::copy_n(&pixels[(y - block.Corner.y) * block.Size.x + from.x - block.Corner.x], to.x - from.x,
                            &area[row * size.x + from.x - corner.x]);
            }
        });
        unpack.Schedule(static_cast<int>(blocks.size()));
        unpack.Complete();
        // The tasks fill this in, so it can be read only after Complete. If rows up to 1099 are
        // wanted and the deepest block ends at 1000, the error names row 1000, the first one
        // missing.
        const int bottom = std::ranges::max(bottoms);
        if (bottom < corner.y + size.y) throw Error("it has no row {0}", bottom);
    } catch (const Error& error) {
        throw Error("Cannot read {0}: {1}", path.string(), error.what());
    }
}

void CheckPage(const std::filesystem::path& path) {
    std::string bytes = platform::ReadFile(path).value_or("");
    try {
        if (bytes.empty()) throw Error("it is missing or empty");
        // Sixteen bytes hold the two leading numbers and the 64-bit checksum, so the copy and the
        // clearing below stay inside the file's bytes.
        if (NumberAt(bytes, 0) != SkippableFrame || bytes.size() < (ChecksumAt + 2) * 4)
            throw Error("it is not a page");
        std::uint64_t expected = 0;
        // Must be copied out before the same bytes are cleared for the calculation.
        std::memcpy(&expected, bytes.data() + ChecksumAt * 4, sizeof expected);
        std::memset(bytes.data() + ChecksumAt * 4, 0, sizeof expected);
        if (Checksum(bytes) != expected) throw Error("its checksum does not match: it is damaged");
    } catch (const Error& error) {
        throw Error("Cannot read {0}: {1}", path.string(), error.what());
    }
}

} // namespace

std::vector<Pixel> ReadPageArea(const std::filesystem::path& path, Vec2i corner, Vec2i size) {
    std::vector<Pixel> area(static_cast<std::size_t>(size.x) * size.y);
    Unpack(path, corner, size, area, false);
    return area;
}

namespace {

// Holds only paths and row counts; Read and Fill go to the files each time, so these must stay in
// place after the index is read.
class CookedAtlas : public Atlas {
public:
    explicit CookedAtlas(std::vector<PageFile> pages)
        : Atlas({.Size = Vec2i(PageSide), .Pages = static_cast<int>(pages.size()), .MipLevels = MipLevels}),
          _pages(std::move(pages)) {}

    Bitmap Read(int page, Vec2i corner, Vec2i size) const override {
        // The file counts rows from the top, and a bitmap from the bottom.
        Bitmap picture(size);
        // An area 100 rows high at the bottom of the page, corner.y 0, starts at row 1948 from the
        // top.
        Unpack(_pages.at(page).Path, {corner.x, PageSide - corner.y - size.y}, size, picture.Pixels(), true);
        return picture;
    }

private:
    void Fill(platform::GpuTexture& texture) const override {
        for (int page = 0; page < std::ssize(_pages); ++page) {
            const int rows = _pages[page].Rows;
            // A file of 300 rows fills the texture from y 1748 up, and Read turns that corner back
            // into the file's row 0.
            texture.Upload(Read(page, {0, PageSide - rows}, {PageSide, rows}).Bytes(), PageSide - rows, page);
        }
        texture.BuildMipLevels();
    }

    std::vector<PageFile> _pages;
};

// The fields of one line, taken from the left.
class Line {
public:
    explicit Line(std::string_view text) : _rest(text) {}

    std::string Word() {
        const auto [word, rest] = SplitOnce(_rest, ' ');
        if (word.empty()) throw Error("A field is missing");
        _rest = rest;
        return std::string(word);
    }

    template <class T = float>
    T Number() {
        const std::string word = Word();
        if (const auto number = ParseNumber<T>(word)) return *number;
        throw Error("{0} is not a number", word);
    }

    // Braces matter here: a braced list is evaluated from left to right, so x is read before y.
    // Function arguments in parentheses have no such order.
    Vec2 Pair() { return Vec2{Number(), Number()}; }

private:
    // A view into the index text, which must outlive the line. Passing a Line by value carries the
    // position along.
    std::string_view _rest;
};

class IndexReader {
public:
    explicit IndexReader(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Read(Line line) {
        const std::string kind = line.Word();
        if (kind == "page") return ReadPage(line);
        if (kind == "sprite") return ReadSprite(line);
        if (kind == "clip") return ReadClip(line);
        if (kind == "ink") return ReadInk(line);
        throw Error("Unknown kind of line {0}", kind);
    }

    // Each page's checksum, on all cores.
    void CheckPages() const {
        std::vector<std::filesystem::path> files;
        for (const auto& [atlas, pages] : _pages)
            for (const PageFile& page : pages)
                files.push_back(page.Path);
        ParallelFor check([&](int index) { CheckPage(files[index]); });
        check.Schedule(static_cast<int>(files.size()));
        check.Complete();
    }

    // Sprites are held by pointer, so their addresses stay the same when the map grows or is moved
    // out. Clips rely on this, as they keep pointers to their frames.
    SpritesByAddress Sprites;

private:
    void ReadPage(Line line) {
        std::vector<PageFile>& pages = _pages[line.Word()];
        if (line.Number<int>() != std::ssize(pages)) throw Error("The pages are out of order");
        // Read before the path because it comes first in the index line, though it is second in
        // PageFile.
        const int rows = line.Number<int>();
        pages.push_back({_folder / line.Word(), rows});
    }

    void ReadSprite(Line line) {
        const std::string address = line.Word(), atlasName = line.Word();
        // An atlas not seen before gets an empty list here, so the page check below refuses it.
        const std::vector<PageFile>& pages = _pages[atlasName];
        const int page = line.Number<int>();
        if (page < 0 || page >= std::ssize(pages)) throw Error("The atlas {0} has no page {1}", atlasName, page);

        const bool alone = atlasName == OnDemandAtlas;
        // Pages of the on-demand atlas get one atlas each, in which their page number becomes 0;
        // other atlases are shared under key 0. The page list is copied when the first sprite
        // arrives, so all page lines of a shared atlas must precede its sprites.
        auto& atlas = _atlases[{atlasName, alone ? page : 0}];
        if (!atlas) atlas = std::make_shared<CookedAtlas>(alone ? std::vector{pages[page]} : pages);

        const Vec2 topLeft = line.Pair(), size = line.Pair();
        // The fields are read in the order written here, which must match the index line. The
        // index counts y from the top: a sprite at y 10, 30 high, gets a texture y of 2008.
        const SpriteShape shape{.Page = alone ? 0 : page,
                                .TextureRect = {topLeft.x, PageSide - topLeft.y - size.y, size.x, size.y},
                                .Pivot = line.Pair(),
                                .PixelsPerUnit = line.Number(),
                                .Border = Vec4{line.Pair(), line.Pair()},
                                .FullSize = line.Pair(),
                                .TrimOffset = line.Pair()};
        if (!Sprites.emplace(address, std::make_unique<Sprite>(atlas, shape)).second)
            throw Error("{0} is listed twice", address);
    }

    void ReadClip(Line line) {
        const std::string figure = line.Word();
        SpriteClip clip{.Name = line.Word(), .Rate = line.Number(), .Loop = line.Number<int>() != 0};
        for (int frame = 0, frames = line.Number<int>(); frame < frames; ++frame)
            clip.Frames.push_back(&Earlier(FrameAddress(figure, clip.Name, frame)));
        // The figure's own address must be a sprite listed earlier, just like each frame.
        Earlier(figure).AddClip(std::move(clip));
    }

    void ReadInk(Line line) {
        Sprite& sprite = Earlier(line.Word());
        std::array<Rect, 9> ink;
        for (Rect& part : ink)
            part = {line.Number(), line.Number(), line.Number(), line.Number()};
        sprite.SetSliceInk(ink);
    }

    Sprite& Earlier(const std::string& address) {
        const auto found = Sprites.find(address);
        if (found == Sprites.end()) throw Error("No sprite {0} comes before this", address);
        return *found->second;
    }

    std::filesystem::path _folder;
    std::map<std::string, std::vector<PageFile>> _pages;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Atlas>> _atlases;
};

} // namespace

// Gives "hero/walk/0" for frame 0 of clip "walk". ReadClip finds frames by this, so sprite lines
// must spell their addresses the same way.
std::string FrameAddress(const std::string& figure, const std::string& clip, std::size_t frame) {
    return figure + '/' + clip + '/' + std::to_string(frame);
}

SpritesByAddress ReadCookedArt(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "art.index";
    const std::string index = platform::ReadFile(path).value_or("");
    IndexReader reader(folder);
    int number = 0;
    for (const std::string_view line : Split(index, '\n')) {
        // Blank lines count too, so that the number in an error is the line's place in the file.
        ++number;
        try {
            if (!line.empty()) reader.Read(Line(line));
        } catch (const Error& error) {
            throw Error("{0}:{1}: {2}", path.string(), number, error.what());
        }
    }
    reader.CheckPages();
    // A member is not moved on return by itself, and a map of unique pointers cannot be copied.
    return std::move(reader.Sprites);
}

} // namespace dravelund::engine
