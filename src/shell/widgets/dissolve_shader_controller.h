#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace dravelund {

// Burns its graphic away through the dissolve shader: at 0 it is whole, at 1 gone, and a glowing rim runs ahead of
// the burn. The graphic's material must use that shader; the controller changes a copy of its own.
class DissolveShaderController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDissolveAmount(float amount) const { Material().SetFloat("_DissolveAmount", Clamp01(amount)); }
    void SetDissolveOutlineColor(Color color) const { Material().SetColor("_DissolveOutlineColor", color); }
    void SetDissolveOutlineThickness(float thickness) const {
        Material().SetFloat("_DissolveOutlineThickness", std::max(thickness, 0.f));
    }
    // The sides along which the burn spares a ragged rim, of the material's _KeepRim: those that meet another picture.
    void SetRimSides(bool left, bool bottom, bool right, bool top) const;
    // The share of the graphic's width and height that a frame painted along its other sides takes: it never burns.
    void SetFrame(Vec2 share) const;

private:
    engine::Material& Material() const;

    Ref<engine::Graphic> _graphic;
};

} // namespace dravelund
