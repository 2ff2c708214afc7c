#pragma once

#include "engine/scene/component.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

class RenderQuadComponentProvider;

// Plays named animations on the quad of its object. List it after the GameEntity and the quad's provider.
class RenderQuadSheetAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RenderQuadComponentProvider> RenderQuad() const { return _renderQuad; }

    // Both throw at an unknown name.
    void SetAnimation(const std::string& name);
    const SheetAnimation& GetAnimationByName(const std::string& name) const;
    std::vector<std::string> GetAnimationNames() const { return _animations.Names(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _hasStartAnimation = true;
    std::string _startAnimation;
    StringSheetAnimationSoDictionary _animations;
    Ref<RenderQuadComponentProvider> _renderQuad;
};

} // namespace dravelund
