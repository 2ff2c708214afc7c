#include "platform/window.h"

#include <gtest/gtest.h>

namespace dravelund::platform {
namespace {

// A turn in a wide, low window gives an upright one that the desktop holds and the screens can be read in, never one
// that fails for want of height and leaves the game a strip.
TEST(Window, SwappedSidesFitTheDesktopAndAShapeThatReads) {
    const struct {
        glm::ivec2 Size, Room, Swapped;
    } cases[] = {
        {{1280, 720}, {1920, 1400}, {720, 1280}}, // room enough
        {{1280, 720}, {1920, 972}, {546, 972}},   // too tall: shrunk to the height, upright still
        {{1800, 360}, {1920, 972}, {416, 972}},   // a long, low window turns no longer than 21:9
        {{720, 1280}, {1000, 1080}, {1000, 562}}, // upright to wide, too broad
    };
    for (const auto& c : cases) {
        const glm::ivec2 swapped = SwappedWithin(c.Size, c.Room);
        EXPECT_EQ(swapped, c.Swapped) << c.Size.x << "x" << c.Size.y;
        EXPECT_LE(swapped.x, c.Room.x);
        EXPECT_LE(swapped.y, c.Room.y);
    }
}

} // namespace
} // namespace dravelund::platform
