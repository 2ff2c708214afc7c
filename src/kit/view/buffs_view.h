#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Image;
class Sprite;
} // namespace engine

class BuffViewConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    Color DurationImageColor() const { return _durationImageColor; }
    const AssetRef<Sprite>& BuffIcon() const { return _buffIcon; }

private:
    Color _durationImageColor = Color::White;
    AssetRef<Sprite> _buffIcon;
};

// One buff's icon, with a fill that runs down. It destroys itself when the time is up.
class BuffsViewElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const BuffViewConfig& config);
    // In seconds of the run.
    void StartDepletionTimer(float duration);
    void SetFillAmount(float amount);

private:
    Routine Deplete(float duration);
    Routine Leave(float duration);

    Ref<Image> _durationFillImage;
    Ref<Image> _iconImage;
};

// The buffs that a character is under, side by side.
class BuffsView : public Component {
public:
    void Describe(Fields& fields) override;
    void DisplayNewBuff(const BuffViewConfig& config, float duration);

private:
    Template<BuffsViewElement> _elementTemplate;
    Ref<GameObject> _elementsRoot;
};

} // namespace dravelund
