#include "cook/art/art.h"

#include "cook/art/atlas.h"
#include "cook/errors.h"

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

std::string IndexLines(const Painting& painting, const Atlas& atlas) {
    std::string lines;
    const auto addSprite = [&](const std::string& address, const Frame& frame, const Area& full) {
        const Atlas::Slot& slot = atlas.Find(painting, frame);
        const Area& place = frame.Place;
        lines += fmt::format("sprite {} {} {} {} {} {} {} {:g} {:g} {:g} {} {} {} {} {}\n", address, painting.Atlas,
                             slot.Page, slot.X, slot.Y, place.Width, place.Height, painting.PivotX - place.X,
                             place.Bottom() - painting.PivotY, painting.PixelsPerUnit, fmt::join(painting.Border, " "),
                             full.Width, full.Height, place.X - full.X, full.Bottom() - place.Bottom());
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

// Pages are large, so one is written only when what lies on it has changed.
void WritePage(const Kitchen& kitchen, const Atlas& atlas, int page, const Path& name) {
    const Path file = kitchen.Cooked / name, stamp = kitchen.Cooked / "stamps" / name.filename();
    const std::string digest = kitchen.Digest(atlas.Signature(page));
    if (exists(file) && exists(stamp) && ReadFile(stamp) == digest) return;
    remove(stamp);
    WriteFile(file, BytesOf(atlas.Compose(page)));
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
            files.emplace_back(fmt::format("pages/{}-{}.rgba", name, page));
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
