/*
 * Picks the first scene to load and turns the window size option into checked numbers.
 */
#include "app/scopes/launch.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"

namespace dravelund {

constexpr int SmallestSide = 160, LargestSide = 8192;

void LaunchGame(const std::optional<std::string>& scene) {
    // TODO: start with the root scope and the preloader, once they exist.
    if (scene || Content::Exists("scenes/gallery")) Scenes::Load(scene.value_or("scenes/gallery"));
}

Vec2i ParseWindowSize(std::string_view text) {
    const auto [width, height] = SplitOnce(text, 'x');
    const Vec2i size(ParseNumber<int>(width).value_or(0), ParseNumber<int>(height).value_or(0));
    // A side that does not parse becomes 0, which the clamp raises to 160, so it throws just as
    // 100x9000 does.
    if (size != glm::clamp(size, SmallestSide, LargestSide))
        throw Error("--window: expected WxH, such as 720x1280, with sides from {0} to {1}", SmallestSide, LargestSide);
    return size;
}

} // namespace dravelund
