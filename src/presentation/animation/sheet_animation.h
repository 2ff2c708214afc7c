#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

// Frames shown one after another.
struct SheetAnimation {
    // Throws when the figure has no such clip.
    static SheetAnimation OfClip(const Sprite& figure, std::string_view clip);

    float Duration() const { return static_cast<float>(Frames.size()) / FrameRate; }

    std::vector<AssetRef<Sprite>> Frames;
    float FrameRate = 12;
    bool Loop = false; // Otherwise it holds its last frame.
};

// In content a figure's clip, {figure: art/heroes/orphan, clip: Move}, or its own frames, frameRate and loop.
class SheetAnimationSo : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    SheetAnimation Animation;

private:
    AssetRef<Sprite> _figure;
    std::string _clip;
};

// How a character stands, moves and dies. With {figure: art/heroes/orphan}, those that are not given are the figure's
// clips Idle, Move and Death.
class CharacterAnimations : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    AssetRef<SheetAnimationSo> IdleAnimation;
    AssetRef<SheetAnimationSo> MoveAnimation;
    AssetRef<SheetAnimationSo> DeathAnimation;

private:
    void DefaultToClip(AssetRef<SheetAnimationSo>& animation, const std::string& clip) const;

    AssetRef<Sprite> _figure;
};

} // namespace dravelund
