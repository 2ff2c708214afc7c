#pragma once

#include "engine/scene/component.h"

namespace dravelund {

class SheetAnimator;

// A portal that opens, stays a moment and closes, each time it is enabled. List it after its animator.
class ArenaSpawnerView : public Component {
public:
    static constexpr auto OpenAnimation = "Open", CloseAnimation = "Close";

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine OpenAndClose();

    float _idleDuration = 0;
    Ref<SheetAnimator> _sheetAnimator;
};

} // namespace dravelund
