#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

#include <string_view>

namespace dravelund {

namespace engine {
class Drawable;
class Fields;
} // namespace engine

// The flash of a hit: from this tint and emission back to the figure's own colour. Every hit starts it again, so under
// steady fire a figure holds near its start: strong enough to feel the hit, never a white blot.
struct HitFlash {
    void Describe(Fields& fields);

    Color Tint = Color::White;
    float Power = 2.2f;
    float Duration = 0.12f; // seconds
};

// A figure's own flash, in place of the run's: a pale one would turn white under the run's.
struct OwnHitFlashComponent {
    HitFlash Flash;
};

// The entity that carries a character's health bar, and where the bar hangs from its feet as authored.
struct HealthBarCarrierComponent {
    Entity Carrier;
    Vec2 Offset;
};

// From the feet to the top of the head, in world units.
struct HeightComponent {
    float Height = 0;
};

// A tween of the entity's scale, which goes when it ends.
struct ScaleToComponent {
    float StartScale = 0;
    float TargetScale = 0;
    float Duration = 0;
    float T = 0;
};

// The entity's quad is mirrored while it flies to the left.
struct FlipRenderQuadBasedOnVelocityTag {};

// The renderer whose material takes the entity's colour and emission.
struct EmissiveRendererComponent {
    Ref<Drawable> Renderer;
};

// The line round a character that is drawn by a sprite renderer.
struct OutlineRendererComponent {
    bool UseDefaultOutline = false;
    Color DefaultOutlineColor;
    Color OutlineColor;
    Ref<Drawable> Renderer;
};

inline namespace OutlineRendererComponentExtensions {

// The material properties of the line.
inline constexpr std::string_view OutlineColor = "_OutlineColor";
inline constexpr std::string_view OutlineAlpha = "_OutlineAlpha";

void ApplyOutline(OutlineRendererComponent& outline, Color color);
// Hidden unless the character asks for its default line.
void ApplyDefaultOutline(OutlineRendererComponent& outline);

} // namespace OutlineRendererComponentExtensions

} // namespace dravelund
