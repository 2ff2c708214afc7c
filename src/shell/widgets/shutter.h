#pragma once

#include "core/utils/singleton.h"
#include "engine/scene/authored_event.h"

namespace dravelund {

// The iris that closes on the hero and opens again. Both need a living hero.
class Shutter : public Singleton<Shutter> {
public:
    void Describe(Fields& fields) override;

    void Show() { StartRoutine(Showing()); }
    void Hide() { StartRoutine(Hiding()); }

    // When it has covered the scene, and when it has gone again.
    Event<> OnShowedEvent, OnHidedEvent;
    // When showing starts, and when hiding ends.
    AuthoredEvent OnShow, OnHide;

private:
    void Awake() override;
    Routine Showing();
    Routine Hiding();
    void PlaceAtHero() const;

    Ref<GameObject> _showEffectRoot;
    Ref<Transform> _mask;
};

} // namespace dravelund
