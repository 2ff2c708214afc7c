#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "presentation/camera/camera_settings.h"

namespace dravelund {

// The looks of the three groups of quads.
struct RendererData {
    void Describe(Fields& fields);

    AssetRef<Material> CharactersMaterial;
    AssetRef<Material> CorpsesMaterial;
    AssetRef<Material> EffectsMaterial;
};

// Everything authored that a run's presentation needs, at presentation/vfx. The game world injects it into its systems.
// TODO: add the effect pools, overlay templates and damage-number glyphs along with their systems.
class VfxData : public Asset {
public:
    void Describe(Fields& fields) override;

    Color InvincibilityOutlineColor;
    Template<GameObject> HubrisAimTemplate; // Marks the target of the electric storm.
    dravelund::RendererData RendererData;
    dravelund::CameraZoomConfiguration CameraZoomConfiguration;
    std::vector<ShakeOnHitStruct> ShakeOnHitSettings; // The first is also for a lost shield charge.
};

} // namespace dravelund
