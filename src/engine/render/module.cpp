/*
 * Ties drawing into the application: it registers the authored types, serves sprites under art/,
 * and subscribes to the Input and Draw phases. The cooked sprites are read together into one map,
 * out of which ClaimSprite hands over each one when its address is asked for.
 */
#include "engine/render/module.h"

#include "engine/application.h"
#include "engine/base/per_application.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/cooked_art.h"
#include "engine/render/display.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/shader_check.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/render/trail_renderer.h"

namespace dravelund::engine {
namespace {

// The sprites that nothing has asked for yet.
struct UnclaimedArt {
    SpritesByAddress Sprites = ReadCookedArt(Application::CookedFolder());
};

std::unique_ptr<Asset> ClaimSprite(const std::string& address) {
    // Extracting takes the sprite out of the map, so an address can be claimed once; a second
    // claim, like an unknown address, gives null.
    auto entry = PerApplication<UnclaimedArt>().Sprites.extract(address);
    if (!entry) return nullptr;
    // A figure hands out its frames, so they become assets with it.
    for (const SpriteClip& clip : entry.mapped()->Clips())
        for (std::size_t frame = 0; frame < clip.Frames.size(); ++frame)
            Content::LoadAny(FrameAddress(address, clip.Name, frame));
    return std::move(entry.mapped());
}

} // namespace

void CheckDrawingContent() {
    // Called for its effect alone: building UnclaimedArt reads the cooked art.
    PerApplication<UnclaimedArt>();
    CheckShaders();
}

void InstallRendering() {
    Types::Add<Camera, ForwardRendererData, Material, SpriteMask, SpriteRenderer, Tilemap, TrailRenderer>();
    Content::Mount("art/", ClaimSprite);

    const Owner* owner = &PerApplication<Owner, Display>();
    Application::On(FramePhase::Input).Subscribe(owner, [] {
        // One subscription for both keeps Display ahead of Input.
        Display::BeginFrame();
        Input::BeginFrame();
    });
    Application::On(FramePhase::Draw).Subscribe(owner, [] { Display::DrawFrame(); });
}

} // namespace dravelund::engine
