#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

namespace engine {
class Image;
}

// So many charges in hand, of so many.
struct ChargeCount {
    int Current = 0;
    int Max = 0;
};

class IChargesView {
public:
    virtual ~IChargesView() = default;

    virtual void UpdateView(ChargeCount charges) = 0;
    virtual void OnStartChargeGain(float duration) = 0;
};

// On the holder of the charges.
struct ChargesViewComponent {
    Ref<IChargesView> ChargesView;
};

// A row of pips, one for each charge in hand, and one more that fills while a charge is on its way.
class ChargesView : public Component, public IChargesView {
public:
    void Describe(Fields& fields) override;

    void UpdateView(ChargeCount charges) override;
    void OnStartChargeGain(float gainDuration) override;

private:
    void Awake() override;

    Ref<Image> CreateChargeView() const;
    Routine AppearEffect(Ref<Image> image);
    Routine ShowGain(float duration);

    Ref<Image> _chargeTemplate;
    Ref<GameObject> _chargesRoot;
    Color _chargeColor;
    Color _filledColor;
    float _appearDuration = 0.1f;
    float _appearMaxSize = 1.25f;
    std::vector<Ref<Image>> _chargeViews;
};

} // namespace dravelund
