#pragma once

#include "engine/ui/graphic.h"

namespace dravelund::engine {

// Gives several images and labels one colour, such as that of a card's rarity. Each keeps its own alpha.
class Tint : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    void Awake() override { SetColor(_color); }

    Color _color;
    std::vector<Ref<Graphic>> _graphics;
};

} // namespace dravelund::engine
