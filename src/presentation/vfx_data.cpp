/*
 * Reads the looks of a run's presentation from content, leaving nested structs to their own
 * Describe.
 */
#include "presentation/vfx_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void RendererData::Describe(Fields& fields) {
    fields("charactersMaterial", CharactersMaterial).Required();
    fields("corpsesMaterial", CorpsesMaterial).Required();
    fields("effectsMaterial", EffectsMaterial).Required();
}

void VfxData::Describe(Fields& fields) {
    fields("invincibilityOutlineColor", InvincibilityOutlineColor);
    fields("hubrisAimTemplate", HubrisAimTemplate).Required();
    fields("rendererData", RendererData);
    fields("cameraZoomConfiguration", CameraZoomConfiguration);
    // At least one must exist, since a hit looks for the nearest damage and a lost shield charge
    // takes the first.
    fields("shakeOnHitSettings", ShakeOnHitSettings).NotEmpty();
}

} // namespace dravelund
