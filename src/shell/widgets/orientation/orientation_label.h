#pragma once

#include "engine/scene/component.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class LocalizedText;

// Names the way the screen stands now, upright or wide, as the turn button does: it says how the screen is set, as a
// switch says On or Off, and changes the moment the screen turns.
class OrientationLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { Show(); }
    void LateUpdate() override { Show(); }
    void Show();

    Ref<LocalizedText> _text;
    LocalizationKey _upright, _wide;
    bool _showsWide = false, _didShow = false;
};

} // namespace dravelund
