/*
 * Turns a chunk template into scene objects. Initialize measures the template's tilemaps and bakes
 * them into one sprite, which every later Create reuses for its ground. Create then hands back a
 * ChunkInstance, through which the caller shows, hides and finally destroys what was placed.
 */
#include "gameplay/combat/world/chunk.h"

#include "core/utils/tilemap_extension.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/scene/template.h"
#include "gameplay/actors/mono_factory.h"

namespace dravelund {
namespace {

// The cells that the first tilemap fills, both ends included.
struct TileRange {
    // Needs at least one tilemap, and a tile of the first one at Min, because the tile's width
    // gives PixelsPerTile.
    explicit TileRange(std::span<const Ref<Tilemap>> tilemaps)
        : Min(TilemapExtension::GetMinPosition(tilemaps)),
          Max(TilemapExtension::GetMaxPosition(tilemaps)),
          PixelsPerTile(ToInt(tilemaps.front()->GetSprite(Min)->Shape().TextureRect.Width)) {}

    // Declared ahead of PixelsPerTile, whose initialiser reads Min: members are initialised in the
    // order of declaration.
    Vec2i Min, Max;
    int PixelsPerTile;
};

// A group that was left empty gives a null reference, which the methods of ChunkInstance test for.
Ref<GameObject> Place(const Template<GameObject>& group, Vec3 position) {
    return group ? Instantiate(group, {.Position = position, .Rotation = Quat()}) : nullptr;
}

} // namespace

void ChunkInstance::SetShown(bool shown) const {
    Ground->SetActive(shown);
    if (ChunkObjectsRoot) ChunkObjectsRoot->SetActive(shown);
}

// Takes the group that is never hidden as well. The references stay set afterwards, so this is to
// be called once.
void ChunkInstance::Destroy() const {
    for (const Ref<GameObject>& object : {Ground, ChunkObjectsRoot, InstantiateChunkObjects})
        if (object) object->Destroy();
}

void Chunk::Describe(Fields& fields) {
    fields("mass", _mass).AtLeast(0);
    fields("chunkObjects", _chunkObjects);
    fields("chunkObjectsOffset", _chunkObjectsOffset);
    fields("instantiateObjects", _instantiateObjects);
    fields("instantiateObjectsOffset", _instantiateObjectsOffset);
}

std::vector<Ref<Tilemap>> Chunk::FindTilemaps() const {
    return GetObject().GetComponentsInChildren<Tilemap>(true);
}

void Chunk::Initialize() {
    // The sprite doubles as the mark that the work is done, so it is set last.
    if (_groundSprite) return;
    _tilemaps = FindTilemaps();
    const TileRange range(_tilemaps);
    _min = range.Min;
    _max = range.Max;
    // Both ends count, hence the 1: cells -2 to 3 make 6.
    _size = _max - _min + 1;
    _groundSprite =
        TilemapExtension::GetGroundSprite(_tilemaps, _min, _max, _size, Name() + " Sprite", range.PixelsPerTile);
}

ChunkInstance Chunk::Create(Vec3 position) {
    // Costs nothing after the first time, and lets a chunk be placed that nobody has baked
    // beforehand.
    Initialize();
    ChunkInstance instance(Ref<Chunk>(*this));
    instance.ChunkObjectsRoot = Place(_chunkObjects, position + _chunkObjectsOffset);
    instance.InstantiateChunkObjects = Place(_instantiateObjects, position + _instantiateObjectsOffset);
    SpriteRenderer& ground = MonoFactory::CreateBackgroundSprite(_groundSprite, position);
    ground.SetColor(GetChunkColor());
    instance.Ground = ground.GetObject();
    return instance;
}

Color Chunk::GetChunkColor() const {
    return GetObject().GetComponentInChildren<Tilemap>(true)->GetColor();
}

// Looks the tilemaps up afresh, so it needs no baking first. Cells without a tile pass, and the
// answer is never false: a bad tile ends in the exception.
bool Chunk::ValidateChunk() const {
    const std::vector<Ref<Tilemap>> tilemaps = FindTilemaps();
    const TileRange range(tilemaps);
    for (const Ref<Tilemap>& tilemap : tilemaps)
        for (int y = range.Min.y; y <= range.Max.y; ++y)
            for (int x = range.Min.x; x <= range.Max.x; ++x)
                if (const AssetRef<Sprite> tile = tilemap->GetSprite({x, y});
                    tile && Vec2i(tile->Shape().TextureRect.Size()) != Vec2i(range.PixelsPerTile))
                    throw Error("Fix sprite size: {0}", tile->Name());
    return true;
}

} // namespace dravelund
