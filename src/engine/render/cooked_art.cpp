#include "engine/render/cooked_art.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/files.h"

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
    int Rows;
};

class CookedAtlas : public Atlas {
public:
    explicit CookedAtlas(std::vector<PageFile> pages)
        : Atlas({.Size = Vec2i(PageSide), .Pages = static_cast<int>(pages.size()), .MipLevels = MipLevels}),
          _pages(std::move(pages)) {}

    Bitmap Read(int page, Vec2i corner, Vec2i size) const override {
        const PageFile& source = _pages.at(page);
        std::ifstream file(source.Path, std::ios::binary);
        Bitmap picture(size);
        for (int y = 0; y < size.y; ++y) {
            const std::streamoff firstPixel = (PageSide - 1 - corner.y - y) * PageSide + corner.x;
            file.seekg(firstPixel * sizeof(Pixel));
            file.read(reinterpret_cast<char*>(&picture.At({0, y})), size.x * sizeof(Pixel));
        }
        if (!file) throw Error("Cannot read {0}", source.Path.string());
        return picture;
    }

private:
    void Fill(platform::GpuTexture& texture) const override {
        for (int page = 0; page < std::ssize(_pages); ++page) {
            const int rows = _pages[page].Rows;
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

    Vec2 Pair() { return Vec2{Number(), Number()}; }

private:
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

    SpritesByAddress Sprites;

private:
    void ReadPage(Line line) {
        std::vector<PageFile>& pages = _pages[line.Word()];
        if (line.Number<int>() != std::ssize(pages)) throw Error("The pages are out of order");
        const int rows = line.Number<int>();
        pages.push_back({_folder / line.Word(), rows});
    }

    void ReadSprite(Line line) {
        const std::string address = line.Word(), atlasName = line.Word();
        const std::vector<PageFile>& pages = _pages[atlasName];
        const int page = line.Number<int>();
        if (page < 0 || page >= std::ssize(pages)) throw Error("The atlas {0} has no page {1}", atlasName, page);

        const bool alone = atlasName == OnDemandAtlas;
        auto& atlas = _atlases[{atlasName, alone ? page : 0}];
        if (!atlas) atlas = std::make_shared<CookedAtlas>(alone ? std::vector{pages[page]} : pages);

        const Vec2 topLeft = line.Pair(), size = line.Pair();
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

std::string FrameAddress(const std::string& figure, const std::string& clip, std::size_t frame) {
    return figure + '/' + clip + '/' + std::to_string(frame);
}

SpritesByAddress ReadCookedArt(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "art.index";
    const std::string index = platform::ReadFile(path).value_or("");
    IndexReader reader(folder);
    int number = 0;
    for (const std::string_view line : Split(index, '\n')) {
        ++number;
        try {
            if (!line.empty()) reader.Read(Line(line));
        } catch (const Error& error) {
            throw Error("{0}:{1}: {2}", path.string(), number, error.what());
        }
    }
    return std::move(reader.Sprites);
}

} // namespace dravelund::engine
