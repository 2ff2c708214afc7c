#include "engine/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/cooked_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dravelund {
namespace {

using engine::Bitmap;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2i;

// The folders whose drawings the world draws.
constexpr std::array WorldArt{"art/bosses/", "art/effects/", "art/enemies/", "art/heroes/",
                              "art/loot/",   "art/props/",   "art/shots/",   "art/summons/"};

bool DrawnInTheWorld(const std::string& address) {
    for (const char* folder : WorldArt)
        if (address.starts_with(folder)) return true;
    return false;
}

// The sides of its frame that a sprite's ink crosses in part, a straight cut where a pose swells past its frame. A
// side inked from end to end is a picture that fills its frame on purpose, such as a zone's square; a side where the
// cook trimmed empty margin is not the frame's.
std::string CutSides(const Sprite& sprite) {
    const SpriteShape& shape = sprite.Shape();
    const Vec2i corner{int(shape.TextureRect.X), int(shape.TextureRect.Y)};
    const Vec2i size{int(shape.TextureRect.Width), int(shape.TextureRect.Height)};
    const Bitmap pixels = sprite.GetAtlas().Read(shape.Page, corner, size);
    constexpr int InkAlpha = 60;

    std::string cut;
    const auto side = [&](char name, bool atFrame, Vec2i from, Vec2i step, int count) {
        if (!atFrame) return;
        int inked = 0;
        for (int index = 0; index < count; ++index)
            if (pixels.At(from + step * index).a > InkAlpha) ++inked;
        if (inked >= 3 && inked < count) cut += name;
    };
    side('L', shape.TrimOffset.x <= 0, {0, 0}, {0, 1}, size.y);
    side('R', shape.TrimOffset.x + size.x >= shape.FullSize.x, {size.x - 1, 0}, {0, 1}, size.y);
    side('B', shape.TrimOffset.y <= 0, {0, 0}, {1, 0}, size.x);
    side('T', shape.TrimOffset.y + size.y >= shape.FullSize.y, {0, size.y - 1}, {1, 0}, size.x);
    return cut;
}

// A blast's ring, a flare, a stake that swells in its clip, or the glow along a beam's sides, stays inside its frame.
// Sliced beams are checked as well: the slicing stretches what lies inside the frame, and would stretch a cut with it.
// Only the sunstrike's beam is cut on purpose, at its ends, since it runs from the sky into the ground.
TEST(FieldArtTest, WhatTheWorldDrawsKeepsItsInkInsideItsFrame) {
    const engine::SpritesByAddress sprites = engine::ReadCookedArt(engine::Application::CookedFolder());
    int checked = 0;
    for (const auto& [address, sprite] : sprites) {
        if (!DrawnInTheWorld(address)) continue;
        ++checked;
        std::string cut = CutSides(*sprite);
        if (address.starts_with("art/shots/hubris/sun_beam"))
            std::erase_if(cut, [](char side) { return side == 'T' || side == 'B'; });
        EXPECT_EQ(cut, "") << address;
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace dravelund
