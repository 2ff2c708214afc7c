#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"

// Animations as content. Each can be written out, but the address of a cooked drawing is enough:
//
//     animation: art/effects/explosion/Explosion     # a SheetAnimationSo
//     animations: art/enemies/imp                    # CharacterAnimations, or a table of all its clips by name
namespace dravelund {

namespace engine {
class Sprite;
template <class T>
struct Codec;
struct FieldValue;
struct Node;
struct Reader;
} // namespace engine

// Shared by all who play it, and told from another by its address.
struct SheetAnimation {
    float Duration() const { return static_cast<float>(Frames.size()) / FrameRate; }

    std::vector<AssetRef<Sprite>> Frames;
    // Frames a second.
    float FrameRate = 12;
    // Otherwise it holds its last frame.
    bool Loop = false;
};

// Written out: {frames: [art/a, art/b], frameRate: 8, loop: true}, with an optional `preview` drawing that only
// authoring tools show.
class SheetAnimationSo : public Asset {
public:
    // The one asset of a cooked clip. A figure stands for its Idle, or else its first clip, and a drawing without clips
    // for itself, held still. Empty when the address is none of these.
    static AssetRef<SheetAnimationSo> OfArt(const std::string& address);

    SheetAnimationSo() = default;
    explicit SheetAnimationSo(SheetAnimation animation) : _animation(std::move(animation)) {}

    void Describe(Fields& fields) override;
    const SheetAnimation& Animation() const { return _animation; }

private:
    AssetRef<Sprite> _preview;
    SheetAnimation _animation;
};

// Written out: {idleAnimationSo: ..., moveAnimationSo: ..., deathAnimationSo: ...}.
class CharacterAnimations : public Asset {
public:
    // The one asset of a figure, from its clips Idle, Move and Death. One without Move idles as it goes.
    static AssetRef<CharacterAnimations> OfFigure(const Sprite& figure);

    void Describe(Fields& fields) override;

    const AssetRef<SheetAnimationSo>& IdleAnimation() const { return _idleAnimationSo; }
    const AssetRef<SheetAnimationSo>& MoveAnimation() const { return _moveAnimationSo; }
    const AssetRef<SheetAnimationSo>& DeathAnimation() const { return _deathAnimationSo; } // May be empty.

private:
    AssetRef<SheetAnimationSo> _idleAnimationSo;
    AssetRef<SheetAnimationSo> _moveAnimationSo;
    AssetRef<SheetAnimationSo> _deathAnimationSo;
};

// An animator's animations by name.
class StringSheetAnimationSoDictionary : public SerializedDictionary<std::string, AssetRef<SheetAnimationSo>> {
public:
    // Throws when there is none, naming the object that asked.
    const SheetAnimation& Require(const std::string& name, const std::string& objectName) const;
    std::vector<std::string> Names() const;
};

template <>
struct engine::Codec<AssetRef<SheetAnimationSo>> {
    static void Read(AssetRef<SheetAnimationSo>& animation, const Node& node, const Reader& reader);
    static FieldValue Inspect(AssetRef<SheetAnimationSo> animation);
};

template <>
struct engine::Codec<AssetRef<CharacterAnimations>> {
    static void Read(AssetRef<CharacterAnimations>& animations, const Node& node, const Reader& reader);
    static FieldValue Inspect(AssetRef<CharacterAnimations> animations);
};

template <>
struct engine::Codec<StringSheetAnimationSoDictionary> {
    static void Read(StringSheetAnimationSoDictionary& animations, const Node& node, const Reader& reader);
    static FieldValue Inspect(const StringSheetAnimationSoDictionary& animations);
};

} // namespace dravelund
