/*
 * Turns content nodes and drawing addresses into animation assets. A scalar that starts with art/
 * leads to assets made from a sprite's clips, while other nodes are read as written assets or
 * tables. The made assets are kept in a map for each type, keyed by address, so that asking twice
 * gives the same one. Players rely on that, since they tell animations apart by their address.
 */
#include "kit/animation/sheet_animation.h"

#include "engine/base/per_application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {
namespace {

bool IsArt(const Node& node) {
    return node.IsScalar() && node.Text.starts_with("art/");
}

// Empty both when nothing is at the address and when the asset there is not a sprite.
AssetRef<Sprite> FindSprite(const std::string& address) {
    return Content::Exists(address) ? dynamic_cast<Sprite*>(&Content::LoadAny(address)) : nullptr;
}

// The T that stands for a cooked address, which is made when it is first asked for.
template <class T>
AssetRef<T>& Shared(const std::string& address) {
    // A new address gets an empty entry, which the callers fill. The reference outlasts later
    // insertions, as unordered_map does not move its elements.
    return PerApplication<std::unordered_map<std::string, AssetRef<T>>>()[address];
}

AssetRef<SheetAnimationSo> SharedAnimation(const std::string& address, const SpriteClip& clip) {
    AssetRef<SheetAnimationSo>& shared = Shared<SheetAnimationSo>(address);
    if (!shared) shared = Content::Create<SheetAnimationSo>(address, SheetAnimation{clip.Frames, clip.Rate, clip.Loop});
    return shared;
}

AssetRef<SheetAnimationSo> ClipOf(const Sprite& figure, const std::string& name) {
    const SpriteClip* clip = figure.FindClip(name);
    // The key has the form that OfArt takes, such as art/enemies/imp/Move, so a clip reached
    // through its figure and one reached by its address are one asset.
    return clip ? SharedAnimation(figure.Address() + '/' + name, *clip) : nullptr;
}

// As any other asset: by its address, or in place.
template <class T>
void ReadWritten(AssetRef<T>& reference, const Node& node) {
    Asset* asset = engine::detail::ReadAsset(node, FactoryOf<T>());
    // No asset leaves the reference empty without an error here; only one of another type fails.
    reference = dynamic_cast<T*>(asset);
    if (asset && !reference) engine::detail::FailWrongAsset(node, *asset, typeid(T));
}

const Sprite& ReadFigure(const Node& node) {
    const auto figure = engine::detail::Read<AssetRef<Sprite>>(node, {});
    // Stops a plain drawing, which OfArt would accept, from serving as a character or a table.
    if (figure->Clips().empty()) node.Fail("{0} has no clips", node.Text);
    return *figure;
}

} // namespace

AssetRef<SheetAnimationSo> SheetAnimationSo::OfArt(const std::string& address) {
    if (const AssetRef<Sprite> sprite = FindSprite(address)) {
        // One frame at rate 1 lasts a second, and stepping it stays at index 0.
        if (sprite->Clips().empty()) return SharedAnimation(address, {.Rate = 1, .Frames = {sprite}});
        return ClipOf(*sprite, sprite->FindClip("Idle") ? "Idle" : sprite->Clips().front().Name);
    }
    // When art/enemies/imp/Move is no sprite itself, it splits into the figure art/enemies/imp and
    // the clip Move. Without a slash, npos makes both parts the whole address, which was just not
    // found, so the result is empty.
    const std::size_t slash = address.rfind('/');
    const AssetRef<Sprite> figure = FindSprite(address.substr(0, slash));
    return figure ? ClipOf(*figure, address.substr(slash + 1)) : nullptr;
}

void SheetAnimationSo::Describe(Fields& fields) {
    fields("preview", _preview);
    // Players index the frames and divide by the rate, so there must be a frame and a rate above
    // 0.
    fields("frames", _animation.Frames).NotEmpty();
    fields("frameRate", _animation.FrameRate).Positive();
    fields("loop", _animation.Loop);
}

AssetRef<CharacterAnimations> CharacterAnimations::OfFigure(const Sprite& figure) {
    AssetRef<CharacterAnimations>& shared = Shared<CharacterAnimations>(figure.Address());
    if (shared) return shared;
    shared = Content::Create<CharacterAnimations>(figure.Address());
    shared->_idleAnimationSo = SheetAnimationSo::OfArt(figure.Address());
    // Sharing the idle asset keeps the current frame when the figure starts or stops moving, since
    // the switch sees no change.
    shared->_moveAnimationSo = figure.FindClip("Move") ? ClipOf(figure, "Move") : shared->_idleAnimationSo;
    shared->_deathAnimationSo = ClipOf(figure, "Death");
    return shared;
}

void CharacterAnimations::Describe(Fields& fields) {
    fields("idleAnimationSo", _idleAnimationSo).Required();
    fields("moveAnimationSo", _moveAnimationSo).Required();
    fields("deathAnimationSo", _deathAnimationSo);
}

const SheetAnimation& StringSheetAnimationSoDictionary::Require(const std::string& name,
                                                                const std::string& objectName) const {
    if (const auto* found = Find(name)) return (*found)->Animation();
    throw Error("Animation {0} doesn't exists in animations dict. {1}", name, objectName);
}

std::vector<std::string> StringSheetAnimationSoDictionary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : *this)
        names.push_back(name);
    return names;
}

namespace engine {

void Codec<AssetRef<SheetAnimationSo>>::Read(AssetRef<SheetAnimationSo>& animation, const Node& node, const Reader&) {
    if (!IsArt(node)) return ReadWritten(animation, node);
    animation = SheetAnimationSo::OfArt(node.Text);
    if (!animation) node.Fail("there is no drawing or clip {0}", node.Text);
}

FieldValue Codec<AssetRef<SheetAnimationSo>>::Inspect(AssetRef<SheetAnimationSo> animation) {
    return {.IsMissing = !animation};
}

void Codec<AssetRef<CharacterAnimations>>::Read(AssetRef<CharacterAnimations>& animations, const Node& node,
                                                const Reader&) {
    if (!IsArt(node)) return ReadWritten(animations, node);
    animations = CharacterAnimations::OfFigure(ReadFigure(node));
}

FieldValue Codec<AssetRef<CharacterAnimations>>::Inspect(AssetRef<CharacterAnimations> animations) {
    return {.IsMissing = !animations};
}

using AnimationsByName = OrderedMap<std::string, AssetRef<SheetAnimationSo>>;

void Codec<StringSheetAnimationSoDictionary>::Read(StringSheetAnimationSoDictionary& animations, const Node& node,
                                                   const Reader& reader) {
    if (!IsArt(node)) return Codec<AnimationsByName>::Read(animations, node, reader);
    const Sprite& figure = ReadFigure(node);
    // A table from art replaces what was there, under the clips' own names.
    animations.clear();
    for (const SpriteClip& clip : figure.Clips())
        animations.Add(clip.Name, ClipOf(figure, clip.Name));
}

FieldValue Codec<StringSheetAnimationSoDictionary>::Inspect(const StringSheetAnimationSoDictionary& animations) {
    return Codec<AnimationsByName>::Inspect(animations);
}

} // namespace engine
} // namespace dravelund
