#pragma once

#include "shell/widgets/orientation/base_ui_backer.h"

#include <vector>

namespace dravelund {

namespace engine {
class Label;
}
class LocalizedText;

// Keeps several labels at the largest size at which each still fits its width on one line. It looks again when the
// screen turns and, while it is enabled, when one of the localised texts changes.
class TextSizeGroup : public BaseUIBacker {
public:
    void Describe(Fields& fields) override;
    void SetLandscapeLayout() override { UpdateTextsFontSize(); }
    void SetPortraitLayout() override { UpdateTextsFontSize(); }

    // A label without text or width has no say. When none has, no size changes.
    void UpdateTextsFontSize() const;

private:
    void OnEnable() override;
    void OnDisable() override { _listener.Reset(); }

    std::vector<Ref<LocalizedText>> _localizedTexts;
    std::vector<Ref<Label>> _texts;
    Owner _listener;
};

} // namespace dravelund
