#pragma once

#include "engine/ui/ui_component.h"

namespace dravelund::engine {

// Fades its object and all below it, greys out their controls, or lets pointers through them.
// A group that has faded to nothing still catches pointers.
class CanvasGroup : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace dravelund::engine
