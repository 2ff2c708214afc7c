#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/base/math.h"
#include "engine/ecs/filter.h"
#include "engine/scene/component.h"
#include "gameplay/actors/actor_components.h"

#include <optional>
#include <vector>

namespace dravelund {

// Keeps the run's toasts where they cover neither the hero, a boss nor the HUD and its sticks: at the foot of the
// screen, else at the foot's right corner (wide, beside a hero who has sunk low for a boss above it), else just under
// the HUD's panels. It moves the whole layer of toasts, so that each view keeps its own layout within it.
class ToastPlacement : public Component {
public:
    enum class Place { Foot, FootSide, Head };

    void Describe(Fields& fields) override;

    Place Current() const { return _place; }
    // Where the resting toast would lie at either place, in pixels, as the screen is now.
    std::optional<Rect> RestAt(Place place) const;

private:
    void LateUpdate() override;
    bool IsClear(const Rect& toast);
    // The hero's figure and the bosses', in pixels.
    std::vector<Rect> Figures();

    Ref<GameObject> _rest; // The toast's resting place.
    float _footMargin = 80;
    float _sideMargin = 24;
    float _headGap = 24;
    Place _place = Place::Foot;
    std::optional<Filter<BossTag, PositionComponent>> _bosses;
};

} // namespace dravelund
