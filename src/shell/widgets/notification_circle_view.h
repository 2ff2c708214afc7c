#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

// The pulsing dot that says there is something new.
class NotificationCircleView : public Component {
public:
    void Describe(Fields& fields) override;

    // With the alert sign, or with a count.
    void Show();
    void Show(int count);
    void Hide() { _root->SetActive(false); }

private:
    void OnEnable() override;
    Routine Pulse();

    Ref<GameObject> _root;
    Ref<Image> _circeImage;
    Ref<Label> _label;
    AssetRef<Sprite> _alertSprite, _defaultSprite;
};

} // namespace dravelund
