#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

namespace engine {
class RectTransform;
}

// Marks the icon of one life.
class LiveView : public Component {};

// A character's spare lives, as a row of icons.
class LivesView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLives(int lives);
    void SetSize(Vec2 size);

private:
    Ref<RectTransform> _rectTransform;
    Ref<GameObject> _livesContainer;
    Template<LiveView> _iconTemplate;
    std::vector<Ref<LiveView>> _activeLives;
};

} // namespace dravelund
