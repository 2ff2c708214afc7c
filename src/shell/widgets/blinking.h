#pragma once

#include "engine/base/color.h"
#include "engine/ui/graphic.h"

namespace dravelund {

// Swings a graphic of its object between two colours for as long as that is active.
class Blinking : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    virtual Ref<Graphic> FindGraphic() const = 0;

    // Seconds for each way.
    float _interval = 1;

private:
    Routine Blink(Ref<Graphic> graphic);

    Color _startColor, _targetColor;
};

class BlinkingImage : public Blinking {
public:
    void Describe(Fields& fields) override;

private:
    Ref<Graphic> FindGraphic() const override;
};

class BlinkingText : public Blinking {
    Ref<Graphic> FindGraphic() const override;
};

} // namespace dravelund
