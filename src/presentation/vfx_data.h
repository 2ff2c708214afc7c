#pragma once

#include "engine/render/material.h"

namespace dravelund {

// The looks of the three groups of quads.
struct RendererData {
    void Describe(Fields& fields);

    AssetRef<Material> CharactersMaterial;
    AssetRef<Material> CorpsesMaterial;
    AssetRef<Material> EffectsMaterial;
};

// Everything authored that a run's presentation needs, at presentation/vfx. The game world injects it into its systems.
// TODO: add the effect pools, overlay templates, damage-number glyphs and camera settings along with their systems.
class VfxData : public Asset {
public:
    void Describe(Fields& fields) override;

    Color InvincibilityOutlineColor;
    dravelund::RendererData RendererData;
};

} // namespace dravelund
