#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/scene/game_object.h"

namespace dravelund {

namespace engine {
class Sprite;
class Tilemap;
} // namespace engine

class Chunk;

// The scene objects of one placed chunk.
struct ChunkInstance {
private:
    Ref<Chunk> _chunk;

public:
    void Enable() const { SetShown(true); }
    void Disable() const { SetShown(false); }
    void Destroy() const;

    ChunkInstance() = default;
    explicit ChunkInstance(Ref<Chunk> chunk) : _chunk(std::move(chunk)) {}

    // The template it was placed from.
    const Ref<Chunk>& Template() const { return _chunk; }

    Ref<GameObject> Ground;
    Ref<GameObject> ChunkObjectsRoot;        // Shown and hidden with the ground.
    Ref<GameObject> InstantiateChunkObjects; // Never hidden.

private:
    void SetShown(bool shown) const;
};

// The top of a template for one square of the endless ground. The template itself is never copied: the tilemaps among
// its children are baked into one sprite, and only its two groups of objects are placed.
class Chunk : public Component {
public:
    // How much deeper than its row a chunk is placed, behind whatever stands on it.
    static constexpr int ChunkSize = 48;

    void Describe(Fields& fields) override;

    // Its weight in the choice. Only the whole part counts for it, while all of it counts against the others.
    float Mass() const { return _mass; }

    // Bakes the ground, unless that has been done.
    void Initialize();
    bool IsBaked() const { return bool(_groundSprite); }
    ChunkInstance Create(Vec3 position);
    Color GetChunkColor() const;
    // Throws for a tile that is not a square of the first one's width.
    bool ValidateChunk() const;

private:
    std::vector<Ref<Tilemap>> FindTilemaps() const;

    float _mass = 1;
    // The tile cells that the tilemaps fill, both ends included, and how many that is along each axis. The engine's
    // tilemaps are flat, so the cells have no depth.
    Vec2i _min, _max, _size;
    std::vector<Ref<Tilemap>> _tilemaps; // Among its children, found when it is baked.
    Vec3 _chunkObjectsOffset, _instantiateObjectsOffset;
    Template<GameObject> _chunkObjects, _instantiateObjects;
    AssetRef<Sprite> _groundSprite;
};

} // namespace dravelund
