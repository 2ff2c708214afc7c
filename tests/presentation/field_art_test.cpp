#include "engine/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace dravelund {
namespace {

// The cooked field atlas, read as the cook wrote it: what the world draws of each sprite is its frame, and a drawing
// that a pose swells past its frame is cut there with a straight edge.
class FieldArt {
public:
    FieldArt() {
        std::ifstream index(engine::Application::CookedFolder() / "art.index");
        for (std::string line; std::getline(index, line);) {
            std::istringstream fields(line);
            std::string kind, atlas;
            fields >> kind;
            if (kind == "page") {
                int page = 0, rows = 0;
                std::string file;
                fields >> atlas >> page >> rows >> file;
                if (atlas == "field") _pages[page] = file;
            } else if (kind == "sprite") {
                Sprite sprite;
                fields >> sprite.Address >> atlas;
                if (atlas != "field") continue;
                fields >> sprite.Page >> sprite.X >> sprite.Y >> sprite.Width >> sprite.Height >> sprite.PivotX >>
                    sprite.PivotY >> sprite.Ppu >> sprite.Border[0] >> sprite.Border[1] >> sprite.Border[2] >>
                    sprite.Border[3] >> sprite.FullWidth >> sprite.FullHeight >> sprite.TrimX >> sprite.TrimY;
                Sprites.push_back(sprite);
            }
        }
    }

    struct Sprite {
        std::string Address;
        int Page = 0, X = 0, Y = 0, Width = 0, Height = 0;
        float PivotX = 0, PivotY = 0, Ppu = 0;
        int Border[4] = {};
        float FullWidth = 0, FullHeight = 0, TrimX = 0, TrimY = 0;
    };

    // The sides of its frame that the sprite's ink crosses in part: a side filled from end to end is a picture that
    // fills its frame on purpose, such as a zone's square.
    std::string CutSides(const Sprite& sprite) {
        std::string cut;
        const auto side = [&](char name, bool atEdge, int x, int y, int dx, int dy, int count) {
            if (!atEdge) return;
            int inked = 0;
            for (int step = 0; step < count; ++step)
                if (Alpha(sprite.Page, x + dx * step, y + dy * step) > InkAlpha) ++inked;
            if (inked >= 3 && inked < count) cut += name;
        };
        const int right = sprite.X + sprite.Width - 1, bottom = sprite.Y + sprite.Height - 1;
        side('L', sprite.TrimX <= 0, sprite.X, sprite.Y, 0, 1, sprite.Height);
        side('R', sprite.TrimX + sprite.Width >= sprite.FullWidth, right, sprite.Y, 0, 1, sprite.Height);
        side('T', sprite.TrimY + sprite.Height >= sprite.FullHeight, sprite.X, sprite.Y, 1, 0, sprite.Width);
        side('B', sprite.TrimY <= 0, sprite.X, bottom, 1, 0, sprite.Width);
        return cut;
    }

    std::vector<Sprite> Sprites;

private:
    static constexpr int InkAlpha = 60;
    static constexpr int PageWidth = 2048;

    int Alpha(int page, int x, int y) {
        std::string& pixels = _pixels[page];
        if (pixels.empty()) {
            const std::filesystem::path path = engine::Application::CookedFolder() / _pages.at(page);
            pixels.resize(std::filesystem::file_size(path));
            std::ifstream(path, std::ios::binary).read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        }
        return static_cast<unsigned char>(pixels.at((static_cast<std::size_t>(y) * PageWidth + x) * 4 + 3));
    }

    std::map<int, std::string> _pages;
    std::map<int, std::string> _pixels;
};

// A blast's ring, a flare or a stake that swells in its clip stays inside its frame. Sliced and stretched beams are
// exempt: they are cut along their length by design, and the sunstrike's beam runs from the sky into the ground.
TEST(FieldArtTest, WhatTheWorldDrawsKeepsItsInkInsideItsFrame) {
    FieldArt art;
    ASSERT_GT(art.Sprites.size(), 1000u);
    for (const FieldArt::Sprite& sprite : art.Sprites) {
        const bool bordered = sprite.Border[0] + sprite.Border[1] + sprite.Border[2] + sprite.Border[3] > 0;
        if (bordered || sprite.Address.starts_with("art/shots/hubris/sun_beam")) continue;
        EXPECT_EQ(art.CutSides(sprite), "") << sprite.Address;
    }
}

} // namespace
} // namespace dravelund
